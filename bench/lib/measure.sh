# Shared by the benchmark scripts (sourced, not run): the release build they
# measure, the clips they make once, and the timing of one side against the
# other. The caller sets -euo pipefail and $root (the checkout).

bench_build=${LUMET_BENCH_BUILD:-$root/build-release}
bench_data=${LUMET_BENCH_DATA:-/tmp/lumet-bench}

# bench_program <build> <target>: the path of a bench program, built (and the
# build configured as Release without tests) when it is not there yet.
bench_program() {
  if [ ! -x "$1/bin/$2" ]; then
    cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMET_TESTS=OFF >/dev/null || return 1
    cmake --build "$1" --target "$2" -j4 >/dev/null || return 1
  fi
  echo "$1/bin/$2"
}

# bench_make_file <file> <ffmpeg arguments...>: writes <file> once with the
# ffmpeg command line; a half-written file never takes its name.
bench_make_file() {
  local file=$1 tmp
  shift
  [ -s "$file" ] && return 0
  mkdir -p "$(dirname "$file")"
  tmp="$file.tmp.${file##*.}"
  ffmpeg -nostdin -hide_banner -loglevel error -y "$@" "$tmp" || return 1
  mv "$tmp" "$file"
}

# bench_make_clip <file> <lavfi testsrc2 source> [more ffmpeg arguments]: an
# H.264 clip of the test pattern, made once.
bench_make_clip() {
  local file=$1 source=$2
  shift 2
  [ -s "$file" ] && return 0
  echo "making $file..." >&2
  bench_make_file "$file" -f lavfi -i "$source" "$@" \
    -c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p
}

# A private work folder, removed on exit.
bench_work=$(mktemp -d)
trap 'rm -rf "$bench_work"' EXIT

# Prints "<wall seconds> <peak KiB>" of one run of the command.
bench_measure() {
  /usr/bin/time -v -o "$bench_work/time.txt" "$@" >/dev/null 2>"$bench_work/stderr.txt" || {
    cat "$bench_work/stderr.txt" >&2
    exit 1
  }
  awk '
    /Elapsed \(wall clock\) time/ {
      n = split($NF, part, ":"); s = 0
      for (i = 1; i <= n; i++) s = s * 60 + part[i]
      wall = s
    }
    /Maximum resident set size/ { rss = $NF }
    END { print wall, rss }' "$bench_work/time.txt"
}

bench_best() {  # bench_best <current> <new>: the smaller, or <new> when there is none yet
  awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'
}

# bench_compare <rounds> <name of the ffmpeg command array> <name of ours>:
# runs both sides <rounds> times, alternating, and sets ff_wall, ff_rss,
# our_wall and our_rss to the best wall time and lowest peak memory of each.
bench_compare() {
  local rounds=$1 i w m
  local -n ff_cmd=$2 our_cmd=$3
  ff_wall="" ff_rss="" our_wall="" our_rss=""
  for ((i = 0; i < rounds; i++)); do
    read -r w m < <(bench_measure "${ff_cmd[@]}")
    ff_wall=$(bench_best "$ff_wall" "$w"); ff_rss=$(bench_best "$ff_rss" "$m")
    read -r w m < <(bench_measure "${our_cmd[@]}")
    our_wall=$(bench_best "$our_wall" "$w"); our_rss=$(bench_best "$our_rss" "$m")
  done
}

# The table of the two sides and their ratios, from what bench_compare set.
bench_print_ratios() {
  printf '%-16s %12s %12s %8s\n' "" ffmpeg ours ratio
  printf '%-16s %12.2f %12.2f %8.3f\n' "wall time (s)" "$ff_wall" "$our_wall" \
    "$(awk -v a="$our_wall" -v b="$ff_wall" 'BEGIN { print a / b }')"
  printf '%-16s %12d %12d %8.3f\n' "peak RSS (KiB)" "$ff_rss" "$our_rss" \
    "$(awk -v a="$our_rss" -v b="$ff_rss" 'BEGIN { print a / b }')"
}

# "width,height,packets" of a file's first video stream.
bench_frames() {
  ffprobe -v error -count_packets -select_streams v:0 \
    -show_entries stream=nb_read_packets,width,height -of csv=p=0 "$1"
}
