#!/bin/bash
# Times the batch-convert worker against libvips and ImageMagick, each run the
# way a user would run it for speed, on crops of a real photograph, and checks
# every tool's outputs: count, exact size, upright, total file size and PSNR
# against a Lanczos reference of the same size. A measuring tool for
# developers, not part of the program.
#
#   bench/compare_batch.sh [build dir] [work dir]
#
# Environment: WORKLOADS (default "w a b c"; "all" for every one), ROUNDS
# (default 2; the tools take turns in every round), COUNT_A (200), COUNT_B
# (50), COUNT_C (20), COUNT_T (8), COUNT_P (30), COUNT_R (60), COUNT_F (20),
# SCALING (e.g. "25 100 400": workload a for this program at those counts),
# PARTS_FILES (8: files the plain one-by-one path converts, for PSNR and sizes).
#
# Workloads:
#   w  24 synthetic 4000x3000 JPEGs -> 1600 px wide JPEG q90
#   a  4032x3024 JPEG q92, Exif orientation 6 -> 1080 px wide WebP q80
#   b  3000x2000 PNG with soft alpha -> JPEG q85, full size
#   c  6000x4000 TIFF -> PNG at 50 %
#   t  6000x4000 16-bit TIFF (LZW) -> PNG at 50 %
#   p  4000x3000 16-bit PNG -> 1600 px wide VovU q80
#   r  JPEGs of 8 to 24 MP, a third progressive, a third turned by Exif
#      -> 2048 px wide JPEG q85
#   m  a folder of every input format (baseline, progressive and CMYK JPEG;
#      8- and 16-bit, alpha, palette, grey and interlaced PNG; 8- and 16-bit
#      TIFF; VovU; BMP; GIF) from 1 to 24 MP -> 1200 px wide PNG
#   f  6000x4000 JPEGs -> TIFF at their full size
#
# The pictures are all cut from, or enlarged from, the photographs of Debian's
# mate-backgrounds (one of 5640x3172 from a camera and its smaller ones):
# real photo detail, not drawings.
#
# libvips runs as vipsthumbnail in 8 processes of a share of the files each,
# one worker thread per process (VIPS_CONCURRENCY=1), or as `vips copy` where
# the size stays; ImageMagick as mogrify in 8 processes with its JPEG size hint. Peak memory is GNU time's: for
# this program the whole batch, for the others the largest process of the 8.
set -euo pipefail

build=${1:-build}
work=${2:-/tmp/compare_batch}
rounds=${ROUNDS:-2}
partcount=${PARTS_FILES:-8}
workloads=${WORKLOADS:-"w a b c"}
[ "$workloads" = all ] && workloads="w a b c t p r m f"
bench="$(realpath "$build")/bench/bench_convertthread"
parallel=8
photo=/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg
nature=/usr/share/backgrounds/mate/nature
convert=/usr/bin/convert
mogrify=/usr/bin/mogrify
compare=/usr/bin/compare
identify=/usr/bin/identify

if [ ! -e "$photo" ]; then
    echo "installing mate-backgrounds for its 5640x3172 photograph" >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mate-backgrounds >&2
fi
for tool in vips vipsthumbnail "$convert" "$mogrify" "$compare" "$identify" /usr/bin/time python3; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done
mkdir -p "$work"
if [ "${SOURCES_ONLY:-0}" != 1 ] && ! [ -x "$bench" ]; then
    echo "missing: $bench" >&2
    exit 2
fi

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

# Fills folder with count files named stem_NNNN.ext, copies of the distinct
# ones (hard links with LINK=1: the copies are never written to).
fill() {
    local folder=$1 count=$2 ext=$3
    shift 3
    local distinct=("$@") i
    for ((i = 0; i < count; ++i)); do
        if [ "${LINK:-0}" = 1 ]; then
            ln -f "${distinct[i % ${#distinct[@]}]}" "$folder/$(printf 'src_%04d' "$i").$ext"
        else
            cp "${distinct[i % ${#distinct[@]}]}" "$folder/$(printf 'src_%04d' "$i").$ext"
        fi
    done
}

# The photograph enlarged to cover w x h and cut at a place chosen by i, into out.
photo_crop() {
    local out=$1 w=$2 h=$3 i=$4 d=$5 scale
    scale=$(awk -v w="$w" -v h="$h" 'BEGIN { s = w / 5640; if (h / 3172 > s) s = h / 3172; printf "%.4f", (s > 1 ? s * 1.001 : 1) }')
    if [ ! -e "$d/big_$scale.v" ]; then
        if [ "$scale" = 1.0000 ]; then vips copy "$photo" "$d/big_$scale.v"; else vips resize "$photo" "$d/big_$scale.v" "$scale"; fi
    fi
    local bw bh
    bw=$(vipsheader -f width "$d/big_$scale.v")
    bh=$(vipsheader -f height "$d/big_$scale.v")
    vips extract_area "$d/big_$scale.v" "$out" $(((bw - w) * (i % 5) / 4)) $(((bh - h) * (i % 3) / 2)) "$w" "$h"
}

# One of the smaller camera photographs enlarged to w x h, into out.
nature_photo() {
    local out=$1 w=$2 h=$3 i=$4 pics
    pics=("$nature/Wood.jpg" "$nature/Storm.jpg" "$nature/Blinds.jpg" "$nature/RainDrops.jpg" "$nature/TwoWings.jpg" "$nature/LadyBird.jpg")
    "$convert" "${pics[i % ${#pics[@]}]}" -filter Lanczos -resize "${w}x${h}^" -gravity center -extent "${w}x${h}" "$out"
}

# The mixed folder: every input format the worker reads, 1 to 24 MP, each
# file distinct (so names never clash in the output).
mixed() {
    local dir=$1 d=$2 n=0 spec name w h kind
    # kind:width:height
    local specs=(
        jpg:1600:1200 jpg:3456:2304 jpg:4032:3024 jpg:6000:4000 jpgp:4032:3024 jpgp:5472:3648
        jpg6:4032:3024 jpgcmyk:3000:2000 jpgcmyk:4032:3024
        png:1600:1200 png:3000:2000 png:4032:3024 pnga:3000:2000 pnga:4000:3000 png16:4000:3000 png16:3000:2000
        png8:2000:1500 png8:1024:768 pngi:3000:2000 pngi:1600:1200 pnggrey:3000:2000
        tif:3000:2000 tif:4032:3024 tif:6000:4000 tif16:4000:3000 tif16:6000:4000 tiflzw:4032:3024 tifgrey:3000:2000
        webp:1600:1200 webp:2000:1500 webp:3000:2000 webp:3456:2304 webp:4032:3024 webp:4032:3024 webp:4000:3000
        webp:5200:3076 webp:5472:3648 webp:6000:4000 webp:6000:4000 webpa:3000:2000 webpa:4032:3024 webpl:2000:1500
        bmp:1600:1200 bmp:3000:2000 bmp:4032:3024 gif:1024:768 gif:1600:1200
    )
    for spec in "${specs[@]}"; do
        IFS=: read -r kind w h <<<"$spec"
        name=$(printf 'm_%02d_%s' "$n" "$kind")
        photo_crop "$d/in.v.tif" "$w" "$h" "$n" "$d"
        local in="$d/in.v.tif"
        case $kind in
        jpg) vips copy "$in" "$dir/$name.jpg[Q=90,strip]" ;;
        jpgp) vips copy "$in" "$dir/$name.jpg[Q=90,strip,interlace]" ;;
        jpg6) vips rot "$in" "$d/r.v" d270; vips copy "$d/r.v" "$dir/$name.jpg[Q=90,strip]"; orient6 "$dir/$name.jpg" ;;
        jpgcmyk) "$convert" "$in" -colorspace CMYK -quality 90 "$dir/$name.jpg" ;;
        png) vips copy "$in" "$dir/$name.png" ;;
        pnga) "$convert" "$in" \( -size "${w}x${h}" radial-gradient:white-black -level 0,70% \) \
                  -alpha off -compose CopyOpacity -composite "PNG32:$dir/$name.png" ;;
        png16) "$convert" "$in" -depth 16 "PNG48:$dir/$name.png" ;;
        png8) "$convert" "$in" -colors 256 "PNG8:$dir/$name.png" ;;
        pngi) "$convert" "$in" -interlace PNG "PNG24:$dir/$name.png" ;;
        pnggrey) "$convert" "$in" -colorspace Gray "PNG8:$dir/$name.png" ;;
        tif) vips copy "$in" "$dir/$name.tif" ;;
        tif16) "$convert" "$in" -depth 16 -compress lzw "$dir/$name.tif" ;;
        tiflzw) vips copy "$in" "$dir/$name.tif[compression=lzw,predictor=horizontal]" ;;
        tifgrey) "$convert" "$in" -colorspace Gray "$dir/$name.tif" ;;
        webp) vips copy "$in" "$dir/$name.webp[Q=80,strip]" ;;
        webpa) "$convert" "$in" \( -size "${w}x${h}" radial-gradient:white-black -level 0,70% \) \
                  -alpha off -compose CopyOpacity -composite "$d/a.png"
               vips copy "$d/a.png" "$dir/$name.webp[Q=80,strip]" ;;
        webpl) vips copy "$in" "$dir/$name.webp[lossless,strip]" ;;
        bmp) "$convert" "$in" "BMP3:$dir/$name.bmp" ;;
        gif) "$convert" "$in" "$dir/$name.gif" ;;
        esac
        n=$((n + 1))
    done
    rm -f "$d/in.v.tif" "$d/r.v" "$d/a.png"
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
    t)
        for i in 0 1 2 3; do
            photo_crop "$d/$i.tif" 6000 4000 "$i" "$d"
            "$convert" "$d/$i.tif" -depth 16 -compress lzw "$d/t$i.tif"
            files+=("$d/t$i.tif")
        done
        LINK=1 fill "$dir" "$count" tif "${files[@]}" ;;
    p)
        for i in 0 1 2 3; do
            photo_crop "$d/$i.tif" 4000 3000 "$i" "$d"
            "$convert" "$d/$i.tif" -depth 16 "PNG48:$d/$i.png"
            files+=("$d/$i.png")
        done
        LINK=1 fill "$dir" "$count" png "${files[@]}" ;;
    r)
        # Five sizes from 8 to 24 MP; by turns baseline, progressive, and
        # baseline turned by Exif (stored on its side).
        local sizes=(3456x2304 4032x3024 5200x3076 5472x3648 6000x4000) size wh
        for i in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do
            size=${sizes[i % 5]}
            wh=(${size/x/ })
            if [ $((i % 4)) = 3 ]; then
                nature_photo "$d/$i.v.tif" "${wh[@]}" "$i"
            else
                photo_crop "$d/$i.v.tif" "${wh[@]}" "$i" "$d"
            fi
            case $((i % 3)) in
            0) vips copy "$d/$i.v.tif" "$d/$i.jpg[Q=90,strip,subsample-mode=on]" ;;
            1) vips copy "$d/$i.v.tif" "$d/$i.jpg[Q=90,strip,subsample-mode=on,interlace]" ;;
            2) vips rot "$d/$i.v.tif" "$d/$i.r.v" d270
               vips copy "$d/$i.r.v" "$d/$i.jpg[Q=90,strip,subsample-mode=on]"
               orient6 "$d/$i.jpg" ;;
            esac
            rm -f "$d/$i.v.tif" "$d/$i.r.v"
            files+=("$d/$i.jpg")
        done
        fill "$dir" "$count" jpg "${files[@]}" ;;
    m)
        mixed "$dir" "$d" ;;
    f)
        for i in 0 1 2 3; do
            photo_crop "$d/$i.v" 6000 4000 "$i" "$d"
            vips copy "$d/$i.v" "$d/$i.jpg[Q=92,strip]"
            files+=("$d/$i.jpg")
        done
        fill "$dir" "$count" jpg "${files[@]}" ;;
    esac
    rm -f "$d"/big_*.v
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
    t) ext=png; quality=90; ours=(--percent 50); vsize=3000x2000; expected=3000x2000; magick=(-resize 50%) ;;
    p) ext=webp; quality=80; ours=(--width 1600); vsize=1600x; expected=1600x1200; magick=(-resize 1600x) ;;
    r) ext=jpg; quality=85; ours=(--width 2048); vsize=2048x; expected=2048x
       magick=(-define jpeg:size=2048x1366 -auto-orient -resize 2048x) ;;
    m) ext=png; quality=90; ours=(--width 1200); vsize=1200x; expected=1200x
       magick=(-define jpeg:size=1200x800 -auto-orient -resize 1200x) ;;
    f) ext=tif; quality=90; ours=(); vsize=; expected=6000x4000; magick=(-compress None) ;;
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
    vips) if [ -z "$vsize" ]; then
            # Nothing to shrink: each file copied into the output format.
            measure bash -c 'ls "$1"/* | xargs -n "$3" -P "$4" env VIPS_CONCURRENCY=1 bash -c '"'"'o=$0; for f; do b=${f##*/}; vips copy "$f" "$o/${b%.*}.'"$ext"'"; done'"'"' "$2"' \
                _ "$src" "$out" "$per" "$parallel"
        else
            measure bash -c 'ls "$1"/* | xargs -n "$3" -P "$4" env VIPS_CONCURRENCY=1 vipsthumbnail -s "$5" -o "$2/%s.$6[Q=$7]"' \
                _ "$src" "$out" "$per" "$parallel" "$vsize" "$ext" "$quality"
        fi ;;
    magick) measure bash -c 'ls "$SRC"/* | xargs -n "$PER" -P "$PAR" '"$mogrify"' -path "$OUT" -format "$EXT" -quality "$Q" "$@"' \
            _ "${magick[@]}" ;;
    esac
}

# Count, exact size and total size of a tool's outputs; "count bad MB".
check() {
    local out=$1 want=$2 src_dir=$3 n bad bytes f base sw sh ow oh want_h
    n=$(ls "$out" | wc -l)
    # "2048x": the width only, and upright (a picture turned by Exif comes taller than wide).
    if [ "${expected%x}" != "$expected" ]; then
        bad=0
        for f in "$out"/*; do
            base=${f##*/}; base=${base%.*}
            read -r sw sh < <("$identify" -format "%w %h %[EXIF:Orientation]\n" "$(ls "$src_dir/$base".* | head -1)" 2>/dev/null | head -1 | awk '{ if ($3 >= 5) print $2, $1; else print $1, $2 }')
            read -r ow oh < <("$identify" -format "%w %h\n" "$f[0]" 2>/dev/null | head -1)
            want_h=$(awk -v w="${expected%x}" -v sw="$sw" -v sh="$sh" 'BEGIN { printf "%d", w * sh / sw + 0.5 }')
            if [ "$ow" != "${expected%x}" ] || [ $((oh - want_h)) -gt 1 ] || [ $((want_h - oh)) -gt 1 ]; then
                bad=$((bad + 1))
            fi
        done
    else
        bad=$("$identify" -format "%wx%h\n" "$out"/* 2>/dev/null | grep -vc "^$expected\$" || true)
    fi
    bytes=$(du -cb "$out"/* | tail -1 | cut -f1)
    [ "$n" -eq "$want" ] || echo "$out: $n files instead of $want" >&2
    echo "$n $bad $(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1048576 }')"
}

# Mean PSNR of the outputs made from the distinct sources against a Lanczos
# reference of the same size, made from the upright source. A picture not
# upright scores far below 20 dB.
psnr() {
    local w=$1 out=$2 src=$3 sum=0 k=0 f ref base value
    for f in $(ls "$src" | head -"${PSNR_FILES:-4}"); do
        base=${f%.*}
        local made size
        made=$(ls "$out/$base".* 2>/dev/null | head -1)
        [ -n "$made" ] || continue
        size=$("$identify" -format "%wx%h" "$made[0]")
        ref="$work/ref_${w}_${base}_$size.png"
        if [ ! -e "$ref" ]; then
            "$convert" "$src/$f[0]" -auto-orient -alpha off -colorspace sRGB -depth 8 -filter Lanczos -resize "$size!" "$ref"
        fi
        value=$("$compare" -metric PSNR "$made[0]" "$ref" null: 2>&1 | cut -d' ' -f1 || true)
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
    t) echo "(t) $2 16-bit TIFF 6000x4000 LZW -> PNG 50 %" ;;
    p) echo "(p) $2 16-bit PNG 4000x3000 -> 1600 px VovU q80" ;;
    r) echo "(r) $2 photo JPEGs 8-24 MP, progressive and Exif-turned -> 2048 px JPEG q85" ;;
    m) echo "(m) $2 files of every input format, 1-24 MP -> 1200 px PNG" ;;
    f) echo "(f) $2 JPEG 6000x4000 -> TIFF at full size" ;;
    esac
}

# SOURCES_ONLY=1 makes the workloads' sources and stops.
if [ "${SOURCES_ONLY:-0}" = 1 ]; then
    for w in $workloads; do
        case $w in
        w) count=24 ;; a) count=${COUNT_A:-200} ;; b) count=${COUNT_B:-50} ;; c) count=${COUNT_C:-20} ;;
        t) count=${COUNT_T:-8} ;; p) count=${COUNT_P:-30} ;; r) count=${COUNT_R:-60} ;; m) count=47 ;;
        f) count=${COUNT_F:-20} ;;
        esac
        sources "$w" "$count"
    done
    exit 0
fi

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
    t) count=${COUNT_T:-8} ;;
    p) count=${COUNT_P:-30} ;;
    r) count=${COUNT_R:-60} ;;
    m) count=47 ;;
    f) count=${COUNT_F:-20} ;;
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
        read -r n bad mb < <(check "$work/out_${w}_$tool" "$want" "$src")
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
    read -r files bad mb < <(check "$work/out_scaling" "$n" "$src")
    echo "| (a) scaling, $n files | this program | $wall | $cpu | $(awk -v c="$cpu" -v w="$wall" 'BEGIN { printf "%.1f", c / w }') | $peak | $files | $bad | $mb | | $load |"
done
