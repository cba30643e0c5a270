#!/usr/bin/env bash
# session_test.sh <desktop_session.sh>: the private desktop as the GUI tests
# rely on it. Inside, the accessibility bus's address is on the root window
# and its registry runs; the command's status comes out, a failure leaves a
# picture of the screen; whatever the command left running, even in a
# session of its own and deaf to SIGTERM, ends with the desktop, also when
# the desktop itself is stopped; a desktop that cannot start fails with the
# reason and never runs the command.
set -uo pipefail
session=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# gone PID...: none of these processes is left (zombies aside)
gone() {
  local pid state
  for pid; do
    state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null) || continue
    [ "$state" = Z ] || return 1
  done
}

# What the desktop offers its command. The desktop's own processes (the X
# server, the buses, the registry: all that share the command's mark) are
# written down, with two the command leaves behind, to be looked for
# afterwards.
inside='
  set -e
  [ "$(xprop -root -notype AT_SPI_BUS)" = "AT_SPI_BUS = \"$AT_SPI_BUS_ADDRESS\"" ]
  dbus-send --bus="$AT_SPI_BUS_ADDRESS" --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry | grep -q "boolean true"
  [ "$QT_ACCESSIBILITY" = 1 ] && [ -d "$XDG_RUNTIME_DIR" ]
  echo "$XDG_RUNTIME_DIR" > "$1/runtime"
  grep -lzxF "LUMET_DESKTOP_MARK=$LUMET_DESKTOP_MARK" /proc/[0-9]*/environ 2> /dev/null \
    | cut -d/ -f3 | grep -vx "$$" > "$1/desktop" || true
  setsid sh -c "trap \"\" TERM; while :; do sleep 1; done" > /dev/null 2>&1 &
  echo $! > "$1/deaf"
  sleep 1000 > /dev/null 2>&1 &
  echo $! > "$1/sleeper"
  exit "$2"
'
# A desktop that does not end is a failure here, not a hang.
desktop() {
  timeout -k 10 180 bash "$session" "$@"
}

shots=$work/shots
desktop --shots "$shots" -- bash -c "$inside" inside "$work" 7 2> "$work/stderr"
status=$?
[ "$status" = 7 ] || fail "the command's status 7 came out as $status: $(cat "$work/stderr")"
[ -s "$shots/failed.png" ] || fail "no picture of the screen after a failure"
[ "$(wc -l < "$work/desktop")" -ge 5 ] || fail "the desktop's processes not found: $(cat "$work/desktop")"
for name in desktop deaf sleeper; do
  if [ ! -s "$work/$name" ]; then
    fail "the command did not get to write its $name"
  elif ! gone $(cat "$work/$name"); then
    fail "the $name ($(cat "$work/$name")) outlived the desktop"
  fi
done
[ ! -e "$(cat "$work/runtime" 2>/dev/null)" ] || fail "the runtime folder was left behind"

rm -rf "$shots"
desktop --shots "$shots" -- true || fail "a command that succeeds failed"
[ ! -e "$shots/failed.png" ] || fail "a picture of the screen after a success"

# Stopped from outside while the command runs: the command ends with it.
bash "$session" -- bash -c 'echo $$ > "$1/command"; exec sleep 1000' stopped "$work" 2> /dev/null &
desktop=$!
for _ in $(seq 1200); do
  { [ -s "$work/command" ] || gone "$desktop"; } && break
  sleep 0.1
done
if [ -s "$work/command" ]; then
  kill -TERM "$desktop"
  wait "$desktop"
  status=$?
  [ "$status" = 143 ] || fail "stopped with SIGTERM, the desktop ended with $status"
  gone "$(cat "$work/command")" || fail "the command outlived the stopped desktop"
else
  fail "the command to stop never ran"
fi

# A desktop that cannot start: the reason, status 125, no command.
GUI_SESSION_SCREEN=nonsense desktop -- touch "$work/ran" 2> "$work/stderr"
status=$?
[ "$status" = 125 ] || fail "with a screen of nonsense the status was $status"
grep -q "the desktop did not start: the X server" "$work/stderr" || fail "no reason given: $(cat "$work/stderr")"
[ ! -e "$work/ran" ] || fail "the command ran without a desktop"

mkdir "$work/bin"
ln -s /usr/bin/* "$work/bin/"
rm "$work/bin/Xvfb"
PATH=$work/bin desktop -- touch "$work/ran" 2> "$work/stderr"
status=$?
[ "$status" = 125 ] || fail "without Xvfb the status was $status"
grep -q "missing Xvfb" "$work/stderr" || fail "the missing program not named: $(cat "$work/stderr")"
[ ! -e "$work/ran" ] || fail "the command ran without an X server"

exit $((failures > 0))
