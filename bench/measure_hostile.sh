#!/bin/bash
# Peak memory, time, input lag and stop latency on small files with huge
# costs (see hostilefiles.cpp). A measuring tool for developers, not part of
# the program; prints one line per step.
#
#   bench/measure_hostile.sh [build dir] [work dir] [weighing]
# With "budget", the carriers read again and again or worked at past their
# picture (see make-budget), each in the batch (to JPEG), the thumbnails, the
# file-facts panel and the editing screen, with the bytes each delivered.
# With "weighing", only the files whose texts, profiles, camera data,
# picture data or scans are weighed before reading, each in the batch (to
# JPEG), the thumbnails, the file-facts panel and the editing screen, then
# all of them at once in the batch dialog.
set -uo pipefail

build=${1:-build}
work=${2:-$(mktemp -d)}
only=${3:-}
tool="$build/bench/hostilefiles"
export QT_QPA_PLATFORM=offscreen

run() {
    local label=$1
    shift
    local log
    log=$(mktemp)
    /usr/bin/time -v "$tool" "$@" >"$log.out" 2>"$log"
    local rss wall
    rss=$(awk -F': ' '/Maximum resident/ {printf "%.2f GB", $2 / 1048576}' "$log")
    wall=$(awk -F': ' '/Elapsed \(wall/ {print $2}' "$log")
    echo "$label | $rss | $wall | $(tr '\n' ';' <"$log.out")"
    rm -f "$log" "$log.out"
}

if [ "$only" = budget ]; then
    "$tool" make-budget "$work" >/dev/null || exit 1
    echo "step | peak RSS | wall | what the tool saw"
    for file in "$work"/tags-naming-one-blob-* "$work"/vovu-exif-overlap-* "$work"/png-exif-overlap-* \
        "$work"/raw-preview-scans-* "$work"/million-strips-*; do
        name=$(basename "$file")
        run "batch to JPEG, $name" batch "$file" 0
        run "thumbnails, $name" thumb "$file"
        run "file-facts panel, $name" facts "$file" 3
        run "editing screen opens, $name" open "$file" 3
    done
    exit 0
fi

if [ "$only" = weighing ]; then
    [ -f "$work/ztxt-within.png" ] || "$tool" make-weighing "$work" >/dev/null || exit 1
    echo "step | peak RSS | wall | what the tool saw"
    list=()
    for file in ztxt-after-90.png ztxt-after-300.png itxt-after-90.png itxt-after-300.png \
        ztxt-before-60.png ztxt-before-90.png ztxt-within.png ztxt-badcrc.png iccp-300.png idat-2g.png \
        exif-64m.png scans-499.jpg scans-500.jpg scans-32.jpg cmykscans-499.jpg cmykscans-32.jpg \
        huge-65500.jpg huge-65500-baseline.jpg; do
        run "batch to JPEG, $file" batch "$work/$file" 0
        run "thumbnails, $file" thumb "$work/$file"
        run "file-facts panel, $file" facts "$work/$file" 3
        run "editing screen opens, $file" open "$work/$file" 3
        list+=("$work/$file")
    done
    [ -f "$work/canvas7.webp" ] || "$tool" make "$work" >/dev/null || exit 1
    list+=("$work/canvas.webp" "$work/canvas7.webp")
    run "batch dialog over all of them, to JPEG" forecast JPG - "${list[@]}"
    run "batch dialog over all of them, to VovU" forecast WEBP - "${list[@]}"
    exit 0
fi

[ -f "$work/canvas7.webp" ] || "$tool" make "$work" || exit 1
[ -f "$work/canvas7.gif" ] || "$tool" make-canvas "$work/canvas7.gif" 16383 7 >/dev/null || exit 1

echo "step | peak RSS | wall | what the tool saw"
for frames in 7 300; do
    file="$work/canvas.webp"
    [ "$frames" = 7 ] && file="$work/canvas7.webp"
    run "file-facts panel, $frames frames of 16383²" facts "$file" 4
    run "thumbnail grid, $frames frames of 16383²" grid "$file" 10
    run "editing screen opens, $frames frames of 16383²" open "$file" 30
    run "batch to JPEG, $frames frames of 16383²" batch "$file" 0
done
run "export VovU, 7 frames of 16383²" export "$work/canvas7.webp" 5
run "file-facts panel, 7 GIF frames of 16383²" facts "$work/canvas7.gif" 4
run "editing screen opens, 7 GIF frames of 16383²" open "$work/canvas7.gif" 30
run "editing screen, 23100² PNG" edit "$work/huge.png"
run "editing screen plays 10 s, 4000² GIF" edit "$work/frames.gif" 10
run "editing screen plays 10 s, 16383² VovU" edit "$work/canvas.webp" 10
run "batch to JPEG, 23100² PNG" batch "$work/huge.png" 0
run "export to JPEG, 23100² PNG" export-still "$work/huge.png" 0
run "thumbnail the old way, 16383² VovU" thumb-reader "$work/canvas.webp"
run "thumbnails, 16383² VovU" thumb "$work/canvas.webp"
run "preview the old way 10 s, 16383² VovU" preview-plain "$work/canvas.webp" 10
run "browser preview 10 s, 16383² VovU" preview "$work/canvas.webp" 10
run "preview the old way 10 s, 4000² GIF" preview-plain "$work/frames.gif" 10
run "browser preview 10 s, 4000² GIF" preview "$work/frames.gif" 10
run "batch to GIF, 16383² VovU" batch "$work/canvas.webp" 4
run "batch to VovU, 4000² GIF" batch "$work/frames.gif" 5
run "batch to GIF, stop after 5 s, 8 frames of 16383²" batch "$work/canvas8.webp" 4 5000
run "batch to VovU, stop after 5 s, 8 frames of 16383²" batch "$work/canvas8.webp" 5 5000
run "export GIF, stop after 5 s, 8 frames of 16383²" export "$work/canvas8.webp" 4 5000
run "export VovU, stop after 5 s, 8 frames of 16383²" export "$work/canvas8.webp" 5 5000
run "batch to PNG frames, stop after 5 s, 8 frames of 16383²" batch "$work/canvas8.webp" 1 5000
run "export PNG frames, stop after 5 s, 8 frames of 16383²" export "$work/canvas8.webp" 1 5000 1
