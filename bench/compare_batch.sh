#!/bin/bash
# Times the batch-convert worker against libvips and ImageMagick on the same
# photos, side by side in one run, and checks that every output has exactly
# the forecast size. A measuring tool for developers, not part of the program.
#
#   bench/compare_batch.sh [build dir] [work dir]
#
# Needs bench_convertthread (built with Google Benchmark present), vips,
# mogrify, identify and GNU time. Prints a Markdown table.
set -euo pipefail

build=${1:-build}
work=${2:-$(mktemp -d)}
count=24
width=1600
quality=90
expected="1600x1200" # 4000x3000 sources fitted to the width
bench="$build/bench/bench_convertthread"
parallel=8

for tool in "$bench" vips mogrify identify /usr/bin/time taskset; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

src="$work/src"
if [ "$(ls "$src"/*.jpg 2>/dev/null | wc -l)" -ne "$count" ]; then
    rm -rf "$src"
    QT_QPA_PLATFORM=offscreen "$bench" --generate "$count" "$src" >/dev/null
fi

# Every output must exist once per source and have exactly the forecast size.
check() {
    local dir=$1
    local n
    n=$(ls "$dir"/*.jpg 2>/dev/null | wc -l)
    [ "$n" -eq "$count" ] || { echo "$dir: $n files instead of $count" >&2; return 1; }
    local wrong
    wrong=$(identify -format "%wx%h\n" "$dir"/*.jpg | grep -vc "^$expected\$" || true)
    [ "$wrong" -eq 0 ] || { echo "$dir: $wrong files not $expected" >&2; return 1; }
}

# Runs a command under GNU time and prints "wall cpu peak" (s, s, MB).
measure() {
    local log="$work/time.log"
    /usr/bin/time -v -o "$log" "$@" >/dev/null 2>&1
    awk -F': ' '
        /Elapsed \(wall clock\)/ { n = split($2, t, ":"); wall = t[n] + (n > 1 ? t[n-1] * 60 : 0) + (n > 2 ? t[n-2] * 3600 : 0) }
        /User time/ { cpu += $2 }
        /System time/ { cpu += $2 }
        /Maximum resident set size/ { peak = $2 / 1024 }
        END { printf "%.2f %.2f %.0f\n", wall, cpu, peak }' "$log"
}

row() {
    local name=$1 dir=$2
    shift 2
    rm -rf "$dir"
    mkdir -p "$dir"
    read -r wall cpu peak < <(measure "$@")
    check "$dir"
    printf "| %s | %s s | %s s | %s MB |\n" "$name" "$wall" "$cpu" "$peak"
    echo "$wall" > "$dir.wall"
}

cores=$(nproc)
echo "$count photo-like 4000x3000 JPEGs to $width px wide, JPEG quality $quality; $cores cores;" \
     "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| tool | wall time | CPU time | peak memory (largest process) |"
echo "|---|---|---|---|"
export QT_QPA_PLATFORM=offscreen
row "this program, 1 core" "$work/iq1" taskset -c 0 "$bench" --input "$src" --output "$work/iq1" \
    --format jpg --quality "$quality" --width "$width"
row "this program, 2 cores" "$work/iq2" taskset -c 0,1 "$bench" --input "$src" --output "$work/iq2" \
    --format jpg --quality "$quality" --width "$width"
row "this program, all $cores cores" "$work/iq" "$bench" --input "$src" --output "$work/iq" \
    --format jpg --quality "$quality" --width "$width"
vipsjob() {
    ls "$src"/*.jpg | xargs -P "$parallel" -I{} sh -c \
        'vips thumbnail "$1" "$2/$(basename "$1")[Q='"$quality"']" '"$width" _ {} "$1"
}
export -f vipsjob
export src parallel quality width
row "vips thumbnail, $parallel in parallel" "$work/vips" bash -c 'vipsjob "$0"' "$work/vips"
row "ImageMagick mogrify" "$work/magick" mogrify -path "$work/magick" -resize "${width}x" -quality "$quality" "$src"/*.jpg
echo
awk -v a="$(cat "$work/vips.wall")" -v b="$(cat "$work/iq.wall")" \
    'BEGIN { printf "speed-up over vips with %d processes: %.1fx\n", '"$parallel"', a / b }'
