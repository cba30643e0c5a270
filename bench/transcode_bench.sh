#!/usr/bin/env bash
# Decode 1080p H.264, scale to 720p, encode with libx264 and mux to MP4:
# the engine against the ffmpeg command line doing the same work.
#
#   transcode_bench.sh [-b BUILD_DIR] [-r ROUNDS] [-s SECONDS | -i CLIP]
#                      [-e ENGINE] [-p PRESET] [-c CRF] [-B BITRATE]
#
# ENGINE is one of
#   classes      transcode_bench: the engine's classes, libx264 with PRESET
#                and CRF (default);
#   transcoder2  transcoder2_bench: a conversion job through liblumetcore's
#                C interface (Transcoder2_*), which fits the picture into
#                1280x720 with bars at 25 fps and encodes H.264 "main" with
#                preset veryfast at BITRATE bit/s without B-frames, on one
#                thread more than the processors (at most 16);
#   copy         transcoder2_bench asking for a stream copy, against
#                ffmpeg -c copy;
#   compression  compression_bench: a compression job through liblumetcore's
#                C interface (Transcoder_*) with the settings of the
#                transcoder2 case (the same encoder settings: profile "main",
#                veryfast, no B-frames, the same bars and thread count).
# The ffmpeg side gets the same filters and encoder settings.
#
# The clip (testsrc2, 1920x1080, 25 fps, SECONDS long) is made once in
# $LUMET_BENCH_DATA (default /tmp/lumet-bench), unless CLIP names a file to
# use instead (a stream copy wants a large one, or the start of the process
# is all that is measured). Both sides use the same
# key-frame interval (the encoder forces 120 with a minimum of 60). Each runs
# ROUNDS times under /usr/bin/time -v, alternating; the best wall time and
# the lowest peak resident memory of each are compared. Targets: time ratio
# <= 1.05, memory ratio <= 1.0 (a stream copy: time within 1.2). BUILD_DIR
# should be a build without sanitizers; it is configured as Release when
# missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMET_BENCH_BUILD:-$root/build-release}
rounds=5
preset=medium
crf=23
seconds=10
engine=classes
bitrate=2000000
clip=
while getopts "b:r:p:c:s:e:B:i:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    r) rounds=$OPTARG ;;
    p) preset=$OPTARG ;;
    c) crf=$OPTARG ;;
    s) seconds=$OPTARG ;;
    e) engine=$OPTARG ;;
    B) bitrate=$OPTARG ;;
    i) clip=$OPTARG ;;
    *) exit 2 ;;
  esac
done
case $engine in
  classes) program=transcode_bench ;;
  transcoder2 | copy) program=transcoder2_bench ;;
  compression) program=compression_bench ;;
  *) echo "unknown engine: $engine" >&2; exit 2 ;;
esac

if [ ! -x "$build/bin/$program" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMET_TESTS=OFF >/dev/null
  cmake --build "$build" --target "$program" -j4 >/dev/null
fi
bench=$build/bin/$program

data=${LUMET_BENCH_DATA:-/tmp/lumet-bench}
mkdir -p "$data"
if [ -n "$clip" ] && [ ! -s "$clip" ]; then
  echo "no such clip: $clip" >&2
  exit 2
fi
clip=${clip:-$data/testsrc2_1080p25_${seconds}s.mp4}
if [ ! -s "$clip" ]; then
  echo "making $clip..." >&2
  ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "testsrc2=size=1920x1080:rate=25:duration=$seconds" \
    -c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p "$clip.tmp.mp4"
  mv "$clip.tmp.mp4" "$clip"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "<wall seconds> <peak KiB>" of one run of the command.
measure() {
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/stderr.txt" || {
    cat "$work/stderr.txt" >&2
    exit 1
  }
  awk '
    /Elapsed \(wall clock\) time/ {
      n = split($NF, part, ":"); s = 0
      for (i = 1; i <= n; i++) s = s * 60 + part[i]
      wall = s
    }
    /Maximum resident set size/ { rss = $NF }
    END { print wall, rss }' "$work/time.txt"
}

case $engine in
  classes)
    ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip"
      -vf scale=1280:720 -c:v libx264 -preset "$preset" -crf "$crf" -g 120 -keyint_min 60
      -an "$work/ffmpeg.mp4")
    ours_cmd=("$bench" "$clip" "$work/ours.mp4" "$preset" "$crf")
    settings="preset $preset, crf $crf" ;;
  transcoder2 | compression)
    threads=$(( $(nproc) < 2 ? 1 : $(nproc) + 1 ))
    threads=$(( threads > 16 ? 16 : threads ))
    ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip"
      -vf "scale=1280:720,pad=1280:720:0:0:black,fps=25" -c:v libx264 -preset veryfast -profile:v main
      -b:v "$bitrate" -bf 0 -g 120 -keyint_min 60 -threads "$threads" -an "$work/ffmpeg.mp4")
    ours_cmd=("$bench" "$clip" "$work/ours.mp4" 0 1280 720 25 "$bitrate")
    settings="veryfast, $bitrate bit/s, $threads threads" ;;
  copy)
    ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip" -map 0:v -c copy "$work/ffmpeg.mp4")
    ours_cmd=("$bench" "$clip" "$work/ours.mp4" 1 1280 720 25 "$bitrate")
    settings="stream copy" ;;
esac

best() {  # best <current> <new>: the smaller, or <new> when there is none yet
  awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'
}

ff_wall="" ff_rss="" our_wall="" our_rss=""
for ((i = 0; i < rounds; i++)); do
  read -r w m < <(measure "${ffmpeg_cmd[@]}")
  ff_wall=$(best "$ff_wall" "$w"); ff_rss=$(best "$ff_rss" "$m")
  read -r w m < <(measure "${ours_cmd[@]}")
  our_wall=$(best "$our_wall" "$w"); our_rss=$(best "$our_rss" "$m")
done

frames() {
  ffprobe -v error -count_packets -select_streams v:0 \
    -show_entries stream=nb_read_packets,width,height -of csv=p=0 "$1"
}
echo "clip: $(basename "$clip"), engine $engine, $settings, $rounds rounds"
echo "output (width,height,packets): ffmpeg $(frames "$work/ffmpeg.mp4"), ours $(frames "$work/ours.mp4")"
printf '%-16s %12s %12s %8s\n' "" ffmpeg ours ratio
printf '%-16s %12.2f %12.2f %8.3f\n' "wall time (s)" "$ff_wall" "$our_wall" \
  "$(awk -v a="$our_wall" -v b="$ff_wall" 'BEGIN { print a / b }')"
printf '%-16s %12d %12d %8.3f\n' "peak RSS (KiB)" "$ff_rss" "$our_rss" \
  "$(awk -v a="$our_rss" -v b="$ff_rss" 'BEGIN { print a / b }')"
