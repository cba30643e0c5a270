#!/usr/bin/env bash
# The edit preview (EditVideoItem, offscreen, software scene, null sound
# sink) playing a 1080p clip at speed 1 with one picture effect and a picture
# watermark, against the ffmpeg command line rendering the same effect chain
# at its own pace (-re, null output).
#
#   edit_preview_bench.sh [-b BUILD_DIR] [-r ROUNDS] [-s SECONDS] [-w WIDTHxHEIGHT]
#
# The clip (testsrc2 1920x1080 25 fps H.264 with 44.1 kHz stereo AAC,
# SECONDS long, 20 by default) and the watermark (a 512x288 picture) are made
# once in $LUMET_BENCH_DATA (default /tmp/lumet-bench). The preview's scene is
# WIDTHxHEIGHT, 960x540 by default.
#
# Both sides apply brightness +20 with contrast +20 (each BGR value × 1.1 + 20)
# and lay the watermark, scaled to 256x144 of the source picture, at
# (1600, 40) with 60 % weight; both decode the sound and bring it to 44.1 kHz
# 16-bit stereo. ffmpeg is run twice: "ffmpeg" scales to the scene size
# first and edits the small picture (the cheapest way to the same preview);
# "ffmpeg, source size" edits the full picture and scales last, the order
# the preview itself works in.
#
# Each round runs the three once, in turns that change from round to round,
# and takes the ratios of our CPU time (user + system) to each ffmpeg's; the
# table gives the medians, as the other benchmarks do (a round shares the
# machine's load of its moment). Ours is what the preview process reports
# through getrusage; ffmpeg's is what /usr/bin/time reports. Every run is in
# real time, so a round takes three times the clip's length. The load average
# is printed with every round: the machine may be shared.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=$bench_build
rounds=1
seconds=20
scene=960x540
while getopts "b:r:s:w:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    r) rounds=$OPTARG ;;
    s) seconds=$OPTARG ;;
    w) scene=$OPTARG ;;
    *) exit 2 ;;
  esac
done
scene_w=${scene%x*}
scene_h=${scene#*x}

bench=$(bench_program "$build" edit_preview_bench)
clip=$bench_data/testsrc2_1080p25_aac_${seconds}s.mp4
watermark=$bench_data/watermark_512x288.png
bench_make_clip "$clip" "testsrc2=size=1920x1080:rate=25:duration=$seconds" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" -ac 2 \
  -c:a aac -b:a 128k -shortest
bench_make_file "$watermark" -f lavfi -i "testsrc=size=512x288:rate=1" -frames:v 1 -update 1
frames=$(bench_frames "$clip" | cut -d, -f3)

# The watermark's place and size in the scene's picture.
scaled() { awk -v v="$1" -v to="$scene_w" 'BEGIN { print int(v * to / 1920) }'; }
lut="clip(val*1.1+20\,0\,255)"
effect="format=bgr24,lutrgb=r=$lut:g=$lut:b=$lut"
weight="format=rgba,colorchannelmixer=aa=0.6"
sound="[0:a]volume=1.0,aresample=44100,aformat=sample_fmts=s16:channel_layouts=stereo[a]"
small="[0:v]scale=$scene_w:$scene_h,$effect[v];[1:v]scale=$(scaled 256):$(scaled 144),$weight[w];"
small+="[v][w]overlay=$(scaled 1600):$(scaled 40):format=rgb[out];$sound"
full="[0:v]$effect[v];[1:v]scale=256:144,$weight[w];"
full+="[v][w]overlay=1600:40:format=rgb,scale=$scene_w:$scene_h[out];$sound"

# Prints "<cpu seconds> <peak KiB>" of one ffmpeg run of the filter graph.
ffmpeg_cpu() {
  /usr/bin/time -f "%U %S %M" -o "$bench_work/ffmpeg_time.txt" \
    ffmpeg -nostdin -hide_banner -loglevel error -re -i "$clip" -i "$watermark" \
    -filter_complex "$1" -map "[out]" -map "[a]" -f null - || exit 1
  awk '{ print $1 + $2, $3 }' "$bench_work/ffmpeg_time.txt"
}

load() { cut -d' ' -f1-3 /proc/loadavg; }

# Runs our side once; its report is left in $bench_work/ours.txt.
ours() {
  "$bench" "$clip" "$frames" "$watermark" "$scene_w" "$scene_h" \
    >"$bench_work/ours.txt" 2>"$bench_work/ours_err.txt" || {
    cat "$bench_work/ours.txt" "$bench_work/ours_err.txt" >&2
    exit 1
  }
}
field() { awk -v key="$1" 'index($0, key " ") == 1 { print $NF }' "$bench_work/ours.txt"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

ff_cpus=() ff_rsss=() full_cpus=() full_rsss=() our_cpus=() our_rsss=() ratios=() full_ratios=()
shown=() handed=() lags=() firsts=() bunched=()
for ((i = 0; i < rounds; i++)); do
  for turn in $(if ((i % 2 == 0)); then echo small full ours; else echo ours full small; fi); do
    case $turn in
      small) read -r fc fm < <(ffmpeg_cpu "$small") ;;
      full) read -r gc gm < <(ffmpeg_cpu "$full") ;;
      ours) ours ;;
    esac
  done
  # Our side's own lines of the round, kept for a look at a bad round.
  cp "$bench_work/ours_err.txt" "$bench_data/edit_preview_round$((i + 1)).log"
  oc=$(field "cpu s")
  ff_cpus+=("$fc") ff_rsss+=("$fm") full_cpus+=("$gc") full_rsss+=("$gm")
  our_cpus+=("$oc") our_rsss+=("$(field "peak rss KiB")")
  ratios+=("$(ratio "$oc" "$fc")") full_ratios+=("$(ratio "$oc" "$gc")")
  shown+=("$(field "frames shown")") handed+=("$(field "frames handed")")
  lags+=("$(field "max lag ms")") firsts+=("$(field "first picture ms")")
  bunched+=("$(field "frames bunched")")
  echo "round $((i + 1)) (load $(load)): CPU ffmpeg $fc, ffmpeg full $gc, ours $oc s;" \
    "shown ${shown[-1]} / handed ${handed[-1]} / due $frames; max lag ${lags[-1]} ms;" \
    "first picture ${firsts[-1]} ms; shown per second:$(awk '/^shown per second / { $1 = $2 = $3 = ""; print }' "$bench_work/ours.txt")"
done

minimum() { printf '%s\n' "$@" | sort -g | head -1; }
echo "$(basename "$clip") ($frames frames), $rounds round(s), $(nproc) cores, load now $(load)"
head -1 "$bench_work/ours.txt"
printf '%-28s %10s %12s %10s\n' "(medians)" ffmpeg "ffmpeg full" ours
printf '%-28s %10.2f %12.2f %10.2f\n' "CPU time (s)" "$(bench_median "${ff_cpus[@]}")" \
  "$(bench_median "${full_cpus[@]}")" "$(bench_median "${our_cpus[@]}")"
printf '%-28s %10.3f %12.3f\n' "CPU ratio ours / ffmpeg" "$(bench_median "${ratios[@]}")" \
  "$(bench_median "${full_ratios[@]}")"
printf '%-28s %10.0f %12.0f %10.0f\n' "peak RSS (KiB)" "$(bench_median "${ff_rsss[@]}")" \
  "$(bench_median "${full_rsss[@]}")" "$(bench_median "${our_rsss[@]}")"
printf '%-28s %10s %12s %10s\n' "frames shown / due" - - "$(bench_median "${shown[@]}") / $frames"
printf '%-28s %10s %12s %10s\n' "fewest shown in a round" - - "$(minimum "${shown[@]}")"
printf '%-28s %10s %12s %10s\n' "frames handed to the item" - - "$(bench_median "${handed[@]}")"
printf '%-28s %10s %12s %10s\n' "handed < half a frame apart" - - "$(bench_median "${bunched[@]}")"
printf '%-28s %10s %12s %10s\n' "max lag (ms)" - - "$(bench_median "${lags[@]}")"
printf '%-28s %10s %12s %10s\n' "first picture (ms)" - - "$(bench_median "${firsts[@]}")"
