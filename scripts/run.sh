#!/usr/bin/env bash
# Installs what is missing, builds the release tree and runs the engine's demo:
# it opens a media file (a generated sample when none is given) and prints its
# streams.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"

build=${LUMET_BUILD:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMET_TESTS=OFF -DLUMET_BENCH=OFF
cmake --build "$build" -j "$(nproc)"

input=${1:-}
if [ -z "$input" ]; then
  input=$build/sample.mp4
  [ -s "$input" ] || ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i testsrc2=size=640x360:rate=25:duration=3 \
    -f lavfi -i sine=frequency=440:sample_rate=48000:duration=3 \
    -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -shortest "$input"
fi
exec "$build/bin/lumet-demo" "$input"
