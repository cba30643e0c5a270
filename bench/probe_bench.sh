#!/usr/bin/env bash
# Probe cost against `ffprobe -show_streams -show_format` on the same files.
#
#   probe_bench.sh [-b BUILD_DIR] [-r ROUNDS] [FILE...]
#
# Without files it makes (once, in $LUMET_BENCH_DATA, default
# /tmp/lumet-bench) a 1 GB-class MP4 of 15 minutes of noisy 320x240 H.264
# with AAC, and a Matroska copy of it. Each tool runs as a fresh process per
# probe, ROUNDS times per file after one warm-up; the ratio is
# probe_bench time / ffprobe time (target: at most 1.2). BUILD_DIR should be
# a build without sanitizers; it is configured as Release when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=$bench_build
rounds=10
while getopts "b:r:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    r) rounds=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

probe=$(bench_program "$build" probe_bench)

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  big=$bench_data/noise_320x240_15min.mp4
  [ -s "$big" ] || echo "making $big (about a minute)..." >&2
  bench_make_file "$big" \
    -f lavfi -i "testsrc2=size=320x240:rate=30:duration=900,noise=alls=25:allf=t" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=900" \
    -c:v libx264 -preset ultrafast -crf 21 -threads 4 -c:a aac -b:a 128k
  mkv=$bench_data/noise_320x240_15min.mkv
  bench_make_file "$mkv" -i "$big" -c copy
  files=("$big" "$mkv")
fi

now_ns() { date +%s%N; }

# Mean wall time of one run of a command, in microseconds, over $rounds runs.
mean_us() {
  "$@" >/dev/null 2>&1 || true
  local start end
  start=$(now_ns)
  for ((i = 0; i < rounds; i++)); do
    "$@" >/dev/null 2>&1
  done
  end=$(now_ns)
  echo $(((end - start) / rounds / 1000))
}

printf '%-40s %10s %12s %12s %7s\n' file size ffprobe_ms probe_ms ratio
for f in "${files[@]}"; do
  ff_us=$(mean_us ffprobe -v quiet -show_streams -show_format "$f")
  pr_us=$(mean_us "$probe" "$f")
  size=$(stat -c %s "$f")
  ratio=$(awk -v a="$pr_us" -v b="$ff_us" 'BEGIN { printf "%.2f", a / b }')
  printf '%-40s %10s %12.1f %12.1f %7s\n' "$(basename "$f")" "$size" \
    "$(awk -v u="$ff_us" 'BEGIN { print u / 1000 }')" "$(awk -v u="$pr_us" 'BEGIN { print u / 1000 }')" "$ratio"
  "$probe" -n 5 "$f" 2>/dev/null | sed 's/^/  in-process: /'
done
