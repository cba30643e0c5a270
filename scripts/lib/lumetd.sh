# lumetd as the application runs it, for the scripts (sourced, not run): a
# fresh home with the shared keys and the shipped preset database, the
# start-up token, the announced URL, the event lines and signed requests.
# The caller sets -euo pipefail and calls lumetd_stop from its EXIT trap.

md5() { printf '%s' "$1" | openssl md5 -r | cut -d' ' -f1; }

# Prints the daemon's event lines (JSON objects only; not when LUMETD_QUIET
# is set) until one of the given route arrives whose line also matches the
# optional pattern; its line is left in $line.
read_until() {
  while IFS= read -r line <&3; do
    case $line in
      '{'*) [ -n "${LUMETD_QUIET:-}" ] || echo "event: $line" ;;
      *) continue ;;
    esac
    case $line in
      *"\"route_name\":\"$1\""*) ;;
      *) continue ;;
    esac
    case $line in
      *${2:-}*) return 0 ;;
    esac
  done
  echo "lumetd ended before the \"$1\" event" >&2
  return 1
}

# lumetd_start <lumetd> <preset database>: starts lumetd on a home of its
# own (the application-support folder with its data folder and the keys the
# application shares with lumetd) and waits for its URL. Sets $home,
# $daemon (its process id) and $url; its events come on descriptor 3.
lumetd_start() {
  local program=$1 database=$2 support now token events
  home=$(mktemp -d)
  support=$home/.local/share/Tarvio_Nuvex
  mkdir -p "$support/data" "$support/config"
  cp "$database" "$support/data/nuvex.db"
  app_key=$(openssl rand -hex 1)
  app_secret=$(openssl rand -hex 11 | cut -c1-21)
  sign_text=$(openssl rand -hex 7 | cut -c1-13)
  (umask 077 && printf '{"app_key":"%s","app_secret":"%s","sign_text":"%s"}\n' "$app_key" "$app_secret" \
    "$sign_text" > "$support/config/secrets.json")

  # The start-up token: MD5 of the time, the secret and the time reversed.
  now=$(date +%s)
  token=$(md5 "$now$app_secret$(printf '%s' "$now" | rev)")

  events=$home/events
  mkfifo "$events"
  HOME=$home XDG_DATA_HOME=$home/.local/share \
    "$program" -daemonsecret "$token" -daemontimestamp "$now" > "$events" &
  daemon=$!
  exec 3< "$events"

  read_until service
  url=$(printf '%s' "$line" | sed -n 's/.*"url":"\([^"]*\)".*/\1/p')
  [ -n "$url" ] || { echo "lumetd did not announce a URL: $line" >&2; return 1; }
}

# Asks the daemon to quit and waits for it.
lumetd_shutdown() {
  signed DELETE /shutdown >/dev/null
  read_until service_quit
  wait "$daemon" || true
}

# Kills a daemon still running and removes its home.
lumetd_stop() {
  [ -z "${daemon:-}" ] || kill "$daemon" 2>/dev/null || true
  [ -z "${home:-}" ] || rm -rf "$home"
}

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
