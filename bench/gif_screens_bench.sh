#!/usr/bin/env bash
# The GIF maker's clip page against lumetd alone: a 10-s 1280x720 clip made
# into a 480x270 GIF at 20 fps from the running lumetstudio (its file dialog,
# its boxes, "Create GIF") and the same request sent to lumetd by a signed
# client; prints the median wall times of ROUNDS rounds (3) and their ratio
# (aim: under 1.02). Needs the release tree (LUMET_BUILD, default
# build-release); runs on the GUI tests' private desktop.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=${LUMET_BUILD:-$bench_build}
for target in lumetstudio lumetcfg lumetupdate archprobe; do
  bench_program "$build" "$target" >/dev/null
done
bench_lumetd "$build" >/dev/null
clip=$bench_data/testsrc2_720p25_10s.mp4
bench_make_clip "$clip" "testsrc2=size=1280x720:rate=25:duration=10"
export LUMET_BIN_DIR=$build/bin LUMET_GUI_RUNS=$build/gui-runs GUI_SESSION_SCREEN=1920x1080x24
export PYTHONPATH=$root/tests/gui BENCH_CLIP=$clip
bash "$root/tests/gui/desktop_session.sh" -- /usr/bin/python3 "$root/bench/gif_screens_bench.py"
