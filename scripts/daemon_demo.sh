#!/usr/bin/env bash
# The daemon alone: installs what is missing, builds the release tree and runs lumetd the way
# the application does: a fresh data folder, a start-up token, the announced
# URL, then signed requests (the service name, the checksum of a media file
# - a generated sample when none is given -, its conversion through the
# convert routes, and the shutdown), printing the daemon's event lines.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"

build=${LUMET_BUILD:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMET_TESTS=OFF -DLUMET_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target lumetd lumet_seeded_db

input=${1:-}
if [ -z "$input" ]; then
  input=$build/sample.mp4
  [ -s "$input" ] || ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i testsrc2=size=640x360:rate=25:duration=3 \
    -f lavfi -i sine=frequency=440:sample_rate=48000:duration=3 \
    -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -shortest "$input"
fi
input=$(realpath "$input")

source "$root/scripts/lib/lumetd.sh"
trap lumetd_stop EXIT
lumetd_start "$build/bin/lumetd" "$build/bin/nuvex.db"
echo "lumetd serves at $url"

echo "GET / -> $(signed GET /)"
echo "POST /md5file -> $(signed POST /md5file "file=$input")"
# The conversion: the sample is added to the convert list with the MP4
# "Same as source" preset, then converted into a folder of its own;
# "convert_process" events report the progress until status 4 (finished) or
# 5 (failed).
echo "POST /convert/add_files -> $(signed POST /convert/add_files "files=$input" "cfg_id=0x00100001" "task_type=1")"
read_until convert_add_files
uuid=$(printf '%s' "$line" | sed -n 's/.*"uuid":"\([^"]*\)".*/\1/p')
[ -n "$uuid" ] || { echo "the sample was not added: $line" >&2; exit 1; }
out=$home/converted
mkdir -p "$out"
echo "POST /convert/convert -> $(signed POST /convert/convert "uuids=$uuid" "save_path=$out")"
read_until convert_process '"status":[45]'
case $line in
  *'"status":4'*) ;;
  *) echo "the conversion failed: $line" >&2; exit 1 ;;
esac
echo "POST /convert/listed -> $(signed POST /convert/listed "task_type=1")"
echo "converted:"
ls -l "$out"

echo "DELETE /shutdown -> $(signed DELETE /shutdown)"
read_until service_quit
wait "$daemon"
echo "lumetd exited with status $?"
