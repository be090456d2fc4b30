#!/bin/bash
# Times the batch-convert worker against libvips and ImageMagick, each run the
# way a user would run it for speed, on crops of a real photograph, and checks
# every tool's outputs: count, exact size, upright, total file size and PSNR
# against a Lanczos reference of the same size. A measuring tool for
# developers, not part of the program.
#
#   bench/compare_batch.sh [build dir] [work dir]
#
# Environment: WORKLOADS (default "w a b c"), ROUNDS (default 2; the tools take
# turns in every round), COUNT_A (200), COUNT_B (50), COUNT_C (20),
# SCALING (e.g. "25 100 400": workload a for this program at those counts),
# PARTS_FILES (8: files the plain one-by-one path converts, for PSNR and sizes).
#
# Workloads:
#   w  24 synthetic 4000x3000 JPEGs -> 1600 px wide JPEG q90
#   a  4032x3024 JPEG q92, Exif orientation 6 -> 1080 px wide WebP q80
#   b  3000x2000 PNG with soft alpha -> JPEG q85, full size
#   c  6000x4000 TIFF -> PNG at 50 %
#
# libvips runs as vipsthumbnail in 8 processes of a share of the files each,
# one worker thread per process (VIPS_CONCURRENCY=1); ImageMagick as mogrify
# in 8 processes with its JPEG size hint. Peak memory is GNU time's: for
# this program the whole batch, for the others the largest process of the 8.
set -euo pipefail

build=${1:-build}
work=${2:-/tmp/compare_batch}
rounds=${ROUNDS:-2}
partcount=${PARTS_FILES:-8}
workloads=${WORKLOADS:-"w a b c"}
bench="$(realpath "$build")/bench/bench_convertthread"
parallel=8
photo=/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg
convert=/usr/bin/convert
mogrify=/usr/bin/mogrify
compare=/usr/bin/compare
identify=/usr/bin/identify

if [ ! -e "$photo" ]; then
    echo "installing mate-backgrounds for its 5640x3172 photograph" >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mate-backgrounds >&2
fi
for tool in "$bench" vips vipsthumbnail "$convert" "$mogrify" "$compare" "$identify" /usr/bin/time python3; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done
mkdir -p "$work"

# Puts an Exif block holding only orientation 6 (turn 90 degrees clockwise to
# show) right after the JPEG's start marker.
orient6() {
    python3 - "$1" <<'EOF'
import struct, sys
path = sys.argv[1]
data = open(path, 'rb').read()
tiff = b'MM\x00\x2a' + struct.pack('>I', 8) + struct.pack('>H', 1) \
    + struct.pack('>HHIHH', 0x0112, 3, 1, 6, 0) + struct.pack('>I', 0)
block = b'Exif\x00\x00' + tiff
open(path, 'wb').write(data[:2] + b'\xff\xe1' + struct.pack('>H', len(block) + 2) + block + data[2:])
EOF
}

# Fills folder with count files named stem_NNNN.ext, copies of the distinct ones.
fill() {
    local folder=$1 count=$2 ext=$3
    shift 3
    local distinct=("$@") i
    for ((i = 0; i < count; ++i)); do
        cp "${distinct[i % ${#distinct[@]}]}" "$folder/$(printf 'src_%04d' "$i").$ext"
    done
}

sources() {
    local w=$1 count=$2 dir="$work/src_$1_$2"
    if [ -d "$dir" ] && [ "$(ls "$dir" | wc -l)" -eq "$count" ]; then
        echo "$dir"
        return
    fi
    rm -rf "$dir" "$work/distinct_$w"
    mkdir -p "$dir" "$work/distinct_$w"
    local d="$work/distinct_$w" files=() i
    case $w in
    w)
        QT_QPA_PLATFORM=offscreen "$bench" --generate "$count" "$dir" >/dev/null ;;
    a)
        for i in 0 1 2 3; do
            vips extract_area "$photo" "$d/$i.jpg[Q=92,strip]" $((i * 500)) $((i * 40)) 4032 3024
            orient6 "$d/$i.jpg"
            files+=("$d/$i.jpg")
        done
        fill "$dir" "$count" jpg "${files[@]}" ;;
    b)
        for i in 0 1 2 3; do
            "$convert" "$photo" -crop 3000x2000+$((i * 800))+$((i * 350))! +repage \
                \( -size 3000x2000 radial-gradient:white-black -level 0,70% \) \
                -alpha off -compose CopyOpacity -composite "PNG32:$d/$i.png"
            files+=("$d/$i.png")
        done
        fill "$dir" "$count" png "${files[@]}" ;;
    c)
        # The photograph enlarged to cover 6000x4000, then cut at four places.
        vips resize "$photo" "$d/big.v" 1.2611
        for i in 0 1 2 3; do
            vips extract_area "$d/big.v" "$d/$i.tif" $((i * 370)) 0 6000 4000
            files+=("$d/$i.tif")
        done
        rm -f "$d/big.v"
        fill "$dir" "$count" tif "${files[@]}" ;;
    esac
    echo "$dir"
}

# Per workload: output suffix, quality, our size option, vips size, ImageMagick
# options, expected output size.
setup() {
    case $1 in
    w) ext=jpg; quality=90; ours=(--width 1600); vsize=1600x; expected=1600x1200
       magick=(-define jpeg:size=3200x2400 -resize 1600x) ;;
    a) ext=webp; quality=80; ours=(--width 1080); vsize=1080x; expected=1080x1440
       magick=(-define jpeg:size=2880x2160 -auto-orient -resize 1080x) ;;
    b) ext=jpg; quality=85; ours=(); vsize=3000x2000; expected=3000x2000; magick=() ;;
    c) ext=png; quality=90; ours=(--percent 50); vsize=3000x2000; expected=3000x2000; magick=(-resize 50%) ;;
    esac
}

# Runs a command under GNU time; prints "wall cpu peak" (s, s, MB).
measure() {
    local log="$work/time.log"
    /usr/bin/time -v -o "$log" "$@" >/dev/null 2>"$work/stderr.log" || { cat "$work/stderr.log" >&2; return 1; }
    awk -F': ' '
        /Elapsed \(wall clock\)/ { n = split($2, t, ":"); wall = t[n] + (n > 1 ? t[n-1] * 60 : 0) + (n > 2 ? t[n-2] * 3600 : 0) }
        /User time/ { cpu += $2 }
        /System time/ { cpu += $2 }
        /Maximum resident set size/ { peak = $2 / 1024 }
        END { printf "%.2f %.1f %.0f\n", wall, cpu, peak }' "$log"
}

run_tool() {
    local tool=$1 src=$2 out=$3 n per
    rm -rf "$out"
    mkdir -p "$out"
    n=$(ls "$src" | wc -l)
    per=$(((n + parallel - 1) / parallel))
    case $tool in
    iq) measure env QT_QPA_PLATFORM=offscreen "$bench" --input "$src" --output "$out" --format "$ext" \
            --quality "$quality" "${ours[@]}" ;;
    parts) measure env QT_QPA_PLATFORM=offscreen "$bench" --parts-path --input "$src" --output "$out" \
            --format "$ext" --quality "$quality" "${ours[@]}" ;;
    vips) measure bash -c 'ls "$1"/* | xargs -n "$3" -P "$4" env VIPS_CONCURRENCY=1 vipsthumbnail -s "$5" -o "$2/%s.$6[Q=$7]"' \
            _ "$src" "$out" "$per" "$parallel" "$vsize" "$ext" "$quality" ;;
    magick) measure bash -c 'ls "$SRC"/* | xargs -n "$PER" -P "$PAR" '"$mogrify"' -path "$OUT" -format "$EXT" -quality "$Q" "$@"' \
            _ "${magick[@]}" ;;
    esac
}

# Count, exact size and total size of a tool's outputs; "count bad MB".
check() {
    local out=$1 want=$2 n bad bytes
    n=$(ls "$out" | wc -l)
    bad=$("$identify" -format "%wx%h\n" "$out"/* 2>/dev/null | grep -vc "^$expected\$" || true)
    bytes=$(du -cb "$out"/* | tail -1 | cut -f1)
    [ "$n" -eq "$want" ] || echo "$out: $n files instead of $want" >&2
    echo "$n $bad $(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1048576 }')"
}

# Mean PSNR of the outputs made from the distinct sources against a Lanczos
# reference of the same size, made from the upright source. A picture not
# upright scores far below 20 dB.
psnr() {
    local w=$1 out=$2 src=$3 sum=0 k=0 f ref base value
    for f in $(ls "$src" | head -4); do
        base=${f%.*}
        ref="$work/ref_${w}_$base.png"
        if [ ! -e "$ref" ]; then
            "$convert" "$src/$f" -auto-orient -alpha off -filter Lanczos -resize "$expected!" "$ref"
        fi
        value=$("$compare" -metric PSNR "$(ls "$out/$base".* | head -1)" "$ref" null: 2>&1 || true)
        sum=$(awk -v s="$sum" -v v="$value" 'BEGIN { print s + v }')
        k=$((k + 1))
    done
    awk -v s="$sum" -v k="$k" 'BEGIN { printf "%.1f", s / k }'
}

describe() {
    case $1 in
    w) echo "(w) 24 synthetic 12-MP JPEG -> 1600 px JPEG q90" ;;
    a) echo "(a) $2 JPEG 4032x3024 Exif 6 -> 1080 px WebP q80" ;;
    b) echo "(b) $2 PNG 3000x2000 soft alpha -> JPEG q85" ;;
    c) echo "(c) $2 TIFF 6000x4000 -> PNG 50 %" ;;
    esac
}

echo "$(nproc) cores; photograph: $photo; rounds: $rounds (tools alternate within each)"
echo
echo "| workload | tool | wall (s), each round | CPU (s) | CPU/wall | peak MB | files | wrong size | total MB | PSNR dB | load before |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
for w in $workloads; do
    case $w in
    w) count=24 ;;
    a) count=${COUNT_A:-200} ;;
    b) count=${COUNT_B:-50} ;;
    c) count=${COUNT_C:-20} ;;
    esac
    setup "$w"
    src=$(sources "$w" "$count")
    declare -A walls=() cpus=() peaks=()
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    for ((r = 1; r <= rounds; ++r)); do
        for tool in iq vips magick; do
            export SRC="$src" OUT="$work/out_${w}_$tool" PER=$(((count + parallel - 1) / parallel)) PAR=$parallel EXT=$ext Q=$quality
            read -r wall cpu peak < <(run_tool "$tool" "$src" "$work/out_${w}_$tool")
            walls[$tool]="${walls[$tool]:-}${walls[$tool]:+, }$wall"
            cpus[$tool]=$cpu
            peaks[$tool]=$(( ${peaks[$tool]:-0} > peak ? ${peaks[$tool]:-0} : peak ))
        done
    done
    # The plain path, one file after another, on the first few files only.
    partsrc="$work/parts_$w"
    rm -rf "$partsrc"
    mkdir -p "$partsrc"
    for f in $(ls "$src" | head -"$partcount"); do ln -s "$src/$f" "$partsrc/$f"; done
    read -r wall cpu peak < <(run_tool parts "$partsrc" "$work/out_${w}_parts")
    walls[parts]=$wall; cpus[parts]=$cpu; peaks[parts]=$peak
    for tool in iq parts vips magick; do
        case $tool in
        iq) name="this program" ;;
        parts) name="full decode + engine scale, one thread, first $partcount files" ;;
        vips) name="vipsthumbnail, 8 x 1 thread" ;;
        magick) name="ImageMagick, 8 processes" ;;
        esac
        want=$count
        [ "$tool" = parts ] && want=$(( count < partcount ? count : partcount ))
        read -r n bad mb < <(check "$work/out_${w}_$tool" "$want")
        last=${walls[$tool]##*, }
        ratio=$(awk -v c="${cpus[$tool]}" -v w="$last" 'BEGIN { printf "%.1f", c / w }')
        printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n" "$(describe "$w" "$count")" "$name" \
            "${walls[$tool]}" "${cpus[$tool]}" "$ratio" "${peaks[$tool]}" "$n" "$bad" "$mb" \
            "$(psnr "$w" "$work/out_${w}_$tool" "$src")" "$load"
    done
done

for n in ${SCALING:-}; do
    setup a
    src=$(sources a "$n")
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    read -r wall cpu peak < <(run_tool iq "$src" "$work/out_scaling")
    read -r files bad mb < <(check "$work/out_scaling" "$n")
    echo "| (a) scaling, $n files | this program | $wall | $cpu | $(awk -v c="$cpu" -v w="$wall" 'BEGIN { printf "%.1f", c / w }') | $peak | $files | $bad | $mb | | $load |"
done
