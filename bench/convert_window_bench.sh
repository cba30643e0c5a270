#!/usr/bin/env bash
# The window's cost while one row converts, beside the same window idle:
# frames per second, frames drawn per progress report, and the processor
# time of lumetstudio (and of lumetd, for scale) as a share of one core.
#
#   convert_window_bench.sh [-b BUILD_DIR] [-s SECONDS] [-p ROUNDS] [-r software]
#
# One clip of SECONDS seconds (default 60) of 1280x720 30 fps H.264 with AAC
# sound, made once in $LUMET_BENCH_DATA, goes through the video converter's
# default preset ("MP4") in each of ROUNDS rounds (default 3) of
# lumetstudio on the GUI tests' private desktop (tests/gui/desktop_session.sh);
# see convert_window_bench.py. The window is drawn by OpenGL, which under
# Xvfb is the processor's own (llvmpipe); -r software draws it with Qt
# Quick's software renderer instead. Medians of the rounds are printed.
# Aim: one frame a progress report, and the window's share of a core small
# beside lumetd's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=$bench_build
seconds=60
rounds=3
backend=
while getopts "b:s:p:r:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    s) seconds=$OPTARG ;;
    p) rounds=$OPTARG ;;
    r) backend=$OPTARG ;;
    *) exit 2 ;;
  esac
done

build=$(bench_studio "$build")

clip=$bench_data/convert_720p30_${seconds}s_1.mp4
bench_make_clip "$clip" "testsrc2=size=1280x720:rate=30:duration=$seconds" \
  -f lavfi -i "sine=frequency=320:sample_rate=44100:duration=$seconds" -ac 2 -c:a aac -b:a 128k

result=$bench_work/result.txt
GUI_SESSION_SCREEN=1920x1080x24 LUMET_BIN_DIR=$build/bin LUMET_GUI_RUNS=$bench_work/runs ROUNDS=$rounds \
  QUICK_BACKEND=$backend PYTHONPATH=$root/tests/gui:$root/bench \
  bash "$root/tests/gui/desktop_session.sh" -- /usr/bin/python3 "$root/bench/convert_window_bench.py" "$result" "$clip"

columns() {  # columns <n>: the n-th figure of every round
  awk -v n="$1" '{ print $(n + 1) }' "$result"
}
median() { bench_median $(columns "$1"); }
printf 'one clip of %d s 1280x720 30 fps H.264/AAC -> "MP4"; %d rounds; window drawn by %s\n' \
  "$seconds" "$(wc -l < "$result")" "${backend:-OpenGL}"
printf 'idle window:        %6.2f frames/s, lumetstudio %5.1f %% of a core\n' \
  "$(median 1)" "$(awk -v v="$(median 2)" 'BEGIN { print v * 100 }')"
printf 'converting window:  %6.2f frames/s, lumetstudio %5.1f %% of a core, lumetd %5.0f %%\n' \
  "$(median 3)" "$(awk -v v="$(median 4)" 'BEGIN { print v * 100 }')" "$(awk -v v="$(median 5)" 'BEGIN { print v * 100 }')"
printf 'frames a progress report: %.2f; reports that drew more than one: %.0f %% (medians of the rounds)\n' \
  "$(median 6)" "$(awk -v v="$(median 7)" 'BEGIN { print v * 100 }')"
