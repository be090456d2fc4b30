#!/usr/bin/env bash
# Checks the frameless main window under a real window manager (openbox on
# Xvfb, driven by xdotool): dragging the title bar moves the window, dragging
# the bottom-right corner resizes it, double-clicking the title maximises and
# restores it, the minimise button iconifies it. Needs the Debian packages
# xvfb, openbox and xdotool; not part of the test suite (it depends on the
# window manager's timing). Usage: scripts/check-window-manager.sh [program]
set -euo pipefail
program=${1:-$(cd "$(dirname "$0")/.." && pwd)/build/src/app/pelvora-vovu}
if [ -z "${DISPLAY:-}" ] || [ -z "${CHECK_WM_INNER:-}" ]; then
  exec env CHECK_WM_INNER=1 xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$program"
fi

home=$(mktemp -d)
trap 'kill $app $wm 2>/dev/null || true; rm -rf "$home"' EXIT
openbox >/dev/null 2>&1 & wm=$!
sleep 1
HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config "$program" >/dev/null 2>&1 & app=$!
sleep 3
win=$(xdotool search --sync --onlyvisible --name '^Pelvora VovU$' | head -1)
geometry() { eval "$(xdotool getwindowgeometry --shell "$win")"; echo "$X $Y $WIDTH $HEIGHT"; }
failures=0
check() { if [ "$2" = "$3" ]; then echo "ok   $1 ($2)"; else echo "FAIL $1: got $2, expected $3"; failures=$((failures + 1)); fi; }

read -r x y w h < <(geometry)
xdotool mousemove $((x + 300)) $((y + 15)) mousedown 1
for i in $(seq 1 10); do xdotool mousemove $((x + 300 + 10 * i)) $((y + 15 + 5 * i)); sleep 0.03; done
xdotool mouseup 1; sleep 0.5
read -r x2 y2 w2 h2 < <(geometry)
# The window manager takes over after the drag distance, so the window may lag
# the pointer by a few pixels: accept 90..100 across.
moved=$(( x2 - x >= 90 && x2 - x <= 100 && y2 > y ? 1 : 0 ))
check "title bar drag moves" "$moved" 1

xdotool mousemove $((x2 + w2 - 2)) $((y2 + h2 - 2)) mousedown 1
for i in $(seq 1 6); do xdotool mousemove $((x2 + w2 - 2 + 10 * i)) $((y2 + h2 - 2 + 5 * i)); sleep 0.03; done
xdotool mouseup 1; sleep 0.5
read -r x3 y3 w3 h3 < <(geometry)
grown=$(( w3 > w2 && h3 > h2 ? 1 : 0 ))
check "corner drag resizes" "$grown" 1

xdotool mousemove $((x3 + 300)) $((y3 + 15)) click --repeat 2 --delay 80 1; sleep 1
read -r mx my mw mh < <(geometry)
check "double click maximises" "$mx $my $mw $mh" "0 0 1366 768"
xdotool mousemove 300 15 click --repeat 2 --delay 80 1; sleep 1
check "double click restores" "$(geometry)" "$x3 $y3 $w3 $h3"

# The minimise button: third of the four 32-pixel buttons, 98 pixels from the right.
xdotool mousemove $((x3 + w3 - 98)) $((y3 + 16)) click 1; sleep 1
state=$(xprop -id "$win" WM_STATE | grep -c Iconic || true)
check "minimise iconifies" "$state" 1

[ "$failures" -eq 0 ]
