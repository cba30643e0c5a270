#!/usr/bin/env bash
# studio_headless.sh <lumetstudio> <screenshot.png>: runs the application on
# the current (virtual) display until its main window is shown and lumetd
# has announced its address, saves the window as a PNG, then sends SIGTERM
# and checks that it exits with 0 and leaves no daemon behind.
set -euo pipefail
program=$1 shot=$2
log=$(dirname "$shot")/lumetstudio.log
"$program" > "$log" 2>&1 &
app=$!
trap 'kill -KILL $app 2>/dev/null || true' EXIT

# wait_for SECONDS COMMAND...: retries until it succeeds while the app runs.
wait_for() {
  local end=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    kill -0 "$app" 2>/dev/null || { echo "lumetstudio ended early:" >&2; cat "$log" >&2; exit 1; }
    [ $SECONDS -lt $end ] || { echo "timed out waiting for: $*" >&2; cat "$log" >&2; exit 1; }
    sleep 0.1
  done
}
# The main window once it is on the screen. The splash before it shares
# its window class, so the title alone is matched, and every window the
# application made stays in the tree while hidden.
main_window() {
  local id
  for id in $(xwininfo -root -children | awk 'index($0, "\"Tarvio Veloment\": (") { print $1 }'); do
    xwininfo -id "$id" | grep -q "Map State: IsViewable" && { echo "$id"; return 0; }
  done
  return 1
}
# A window just mapped is black until its first frame: the picture counts
# once it holds more than one colour.
photographed() {
  local id
  id=$(main_window) || return 1
  import -window "$id" "png:$shot" && [ "$(identify -format '%k' "$shot")" -gt 1 ]
}
wait_for 120 grep -q "lumetd ready at" "$log"
grep -o "lumetd ready at .*" "$log" | head -n1
wait_for 120 photographed
echo "screenshot: $shot ($(identify -format '%wx%h' "$shot"))"

children=$(pgrep -P "$app" || true)
kill -TERM "$app"
status=0
wait "$app" || status=$?
trap - EXIT
grep -E "^.*exit: " "$log" | tail -n1 || true
echo "lumetstudio exited with status $status"
for child in $children; do
  if kill -0 "$child" 2>/dev/null; then
    echo "child $child ($(cat /proc/$child/comm 2>/dev/null)) is still running" >&2
    exit 1
  fi
done
exit "$status"
