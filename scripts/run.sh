#!/usr/bin/env bash
# Installs what is missing, builds the release tree and runs lumetd the way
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

# A home of its own: the application-support folder with its data folder
# and the keys the application shares with lumetd.
home=$(mktemp -d)
trap 'kill "$daemon" 2>/dev/null || true; rm -rf "$home"' EXIT
support=$home/.local/share/Tarvio_Nuvex
mkdir -p "$support/data" "$support/config"
# The preset tables, as the application ships them.
cp "$build/bin/nuvex.db" "$support/data/nuvex.db"
app_key=$(openssl rand -hex 1)
app_secret=$(openssl rand -hex 11 | cut -c1-21)
sign_text=$(openssl rand -hex 7 | cut -c1-13)
umask 077
printf '{"app_key":"%s","app_secret":"%s","sign_text":"%s"}\n' "$app_key" "$app_secret" "$sign_text" \
  > "$support/config/secrets.json"

md5() { printf '%s' "$1" | openssl md5 -r | cut -d' ' -f1; }

# The start-up token: MD5 of the time, the secret and the time reversed.
now=$(date +%s)
token=$(md5 "$now$app_secret$(printf '%s' "$now" | rev)")

events=$home/events
mkfifo "$events"
HOME=$home XDG_DATA_HOME=$home/.local/share \
  "$build/bin/lumetd" -daemonsecret "$token" -daemontimestamp "$now" > "$events" &
daemon=$!
exec 3< "$events"

# Prints the daemon's event lines (JSON objects only) until one of the
# given route arrives whose line also matches the optional pattern; its line is
# left in $line.
read_until() {
  while IFS= read -r line <&3; do
    case $line in
      '{'*) echo "event: $line" ;;
      *) continue ;;
    esac
    case $line in
      *"\"route_name\":\"$1\""*) ;;
      *) continue ;;
    esac
    # The optional second argument is a pattern.
    case $line in
      *${2:-}*) return 0 ;;
    esac
  done
  echo "lumetd ended before the \"$1\" event" >&2
  return 1
}

read_until service
url=$(printf '%s' "$line" | sed -n 's/.*"url":"\([^"]*\)".*/\1/p')
[ -n "$url" ] || { echo "lumetd did not announce a URL: $line" >&2; exit 1; }
echo "lumetd serves at $url"

# A signed request: parameters sorted by name then value, joined as
# name=value with "&", then "&appKey=<key>&timestamp=<time>", wrapped in the
# secret; the MD5 of that goes in the "sign" header.
signed() {
  local method=$1 path=$2; shift 2
  local ts text="" pair sorted=()
  ts=$(date +%s)
  (($#)) && mapfile -t sorted < <(printf '%s\n' "$@" | LC_ALL=C sort -t= -k1,1 -k2)
  for pair in "${sorted[@]}"; do text="$text&$pair"; done
  text="${text#&}&appKey=$app_key&timestamp=$ts"
  local args=(-sS -X "$method" -H "timestamp: $ts" -H "sign: $(md5 "$app_secret$text$app_secret")")
  for pair in "$@"; do args+=(--data-urlencode "$pair"); done
  [ "$method" = GET ] && args+=(-G)
  curl "${args[@]}" "$url$path"
  echo
}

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
