#!/usr/bin/env bash
# The video converter's screens against lumetd alone on the same batch: wall
# time from the start of the conversion to its last finished file, and the
# window's frame times while it converts.
#
#   converter_screens_bench.sh [-b BUILD_DIR] [-n CLIPS] [-s SECONDS] [-p PAIRS] [-r software]
#
# CLIPS clips (default 10) of SECONDS seconds (default 10) of 1280x720 30 fps
# H.264 with AAC sound, made once in $LUMET_BENCH_DATA (shared with
# convert_daemon_bench.sh), go through the converter's default preset ("MP4").
# PAIRS pairs (default 3) of runs, each the screens (lumetstudio on the GUI
# tests' private desktop, tests/gui/desktop_session.sh) and then lumetd alone sent the same requests
# (see converter_screens_bench.py): the ratio is taken per pair, as a pair
# shares the load of its moment, and the median of the pairs' ratios is
# printed with their range and the load average. Frame times are Qt's render
# loop's own ("Frame rendered ... in N ms") over every run's conversion span.
# The window is drawn by OpenGL, which under Xvfb is the processor's own
# (llvmpipe): every frame redraws the whole window on the cores that convert.
# -r software draws it with Qt Quick's software renderer instead, which
# redraws only what changed (as the GUI tests do).
# Targets: time ratio < 1.02, frames under 50 ms.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=$bench_build
count=10
seconds=10
pairs=3
backend=
while getopts "b:n:s:p:r:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    n) count=$OPTARG ;;
    s) seconds=$OPTARG ;;
    p) pairs=$OPTARG ;;
    r) backend=$OPTARG ;;
    *) exit 2 ;;
  esac
done

build=$(bench_studio "$build")

clips=()
for i in $(seq 1 "$count"); do
  clip=$bench_data/convert_720p30_${seconds}s_$i.mp4
  bench_make_clip "$clip" "testsrc2=size=1280x720:rate=30:duration=$seconds" \
    -f lavfi -i "sine=frequency=$((300 + i * 20)):sample_rate=44100:duration=$seconds" -ac 2 -c:a aac -b:a 128k
  clips+=("$clip")
done

result=$bench_work/result.txt
GUI_SESSION_SCREEN=1920x1080x24 LUMET_BIN_DIR=$build/bin LUMET_GUI_RUNS=$bench_work/runs PAIRS=$pairs QUICK_BACKEND=$backend \
  PYTHONPATH=$root/tests/gui \
  bash "$root/tests/gui/desktop_session.sh" -- /usr/bin/python3 "$root/bench/converter_screens_bench.py" "$result" \
  "${clips[@]}"

screens=() alone=() ratios=() loads=() frames=()
while read -r first rest; do
  if [ "$first" = frames ]; then
    read -r -a frames <<<"$rest"
    continue
  fi
  read -r s a l <<<"$rest"
  screens+=("$s"); alone+=("$a"); loads+=("$l")
  ratios+=("$(awk -v s="$s" -v a="$a" 'BEGIN { print s / a }')")
done < "$result"
range() { printf '%s\n' "$@" | sort -g | sed -n '1p;$p' | paste -sd- -; }
percentile() {  # percentile <p> <numbers...>: nearest rank
  local p=$1; shift
  printf '%s\n' "$@" | sort -g | awk -v p="$p" '{ v[NR] = $1 } END { r = int(NR * p / 100 + 0.999999); if (r < 1) r = 1; print v[r] }'
}

printf 'clips: %d x %d s 1280x720 30 fps H.264/AAC -> the converter'"'"'s "MP4" preset; %d pairs; window drawn by %s\n' \
  "$count" "$seconds" "${#ratios[@]}" "${backend:-OpenGL}"
printf 'wall: screens median %.2f s (%s), lumetd alone median %.2f s (%s)\n' \
  "$(bench_median "${screens[@]}")" "$(range "${screens[@]}")" "$(bench_median "${alone[@]}")" "$(range "${alone[@]}")"
printf 'ratio per pair: median %.3f, range %s (aim < 1.02)\n' "$(bench_median "${ratios[@]}")" "$(range "${ratios[@]}")"
printf 'load average (1 min) during the pairs: median %s, range %s\n' "$(bench_median "${loads[@]}")" "$(range "${loads[@]}")"
printf 'frame times while converting: %d frames, median %s ms, 95th percentile %s ms, worst %s ms (aim < 50 ms)\n' \
  "${#frames[@]}" "$(bench_median "${frames[@]}")" "$(percentile 95 "${frames[@]}")" "$(range "${frames[@]}" | cut -d- -f2)"
