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

# bench_lumetd <build>: the path of lumetd, with the shipped preset database
# beside it (<build>/bin/nuvex.db), each built when missing.
bench_lumetd() {
  local program
  program=$(bench_program "$1" lumetd) || return 1
  if [ ! -s "$1/bin/nuvex.db" ]; then
    cmake --build "$1" --target lumet_seeded_db -j4 >/dev/null || return 1
  fi
  echo "$program"
}

# bench_studio <build>: the absolute path of the build, with lumetstudio and
# the programs it starts built when missing. Absolute: the GUI tests'
# application folder links to the build's programs, and a relative path
# there would point into that folder itself, where lumetd would not start.
bench_studio() {
  bench_lumetd "$1" >/dev/null || return 1
  if [ ! -x "$1/bin/lumetstudio" ]; then
    cmake --build "$1" -j4 --target lumetstudio lumetcfg lumetupdate archprobe lumet_program_files >/dev/null \
      || return 1
  fi
  (cd "$1" && pwd)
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

bench_median() {  # bench_median <numbers...>: the median
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# bench_side <name>: one run of a side as "<wall seconds> <peak KiB>": the
# named function's own figures when it is a function (work handed to a
# process that keeps running, which /usr/bin/time cannot see), else
# bench_measure of the named command array.
bench_side() {
  if declare -F "$1" >/dev/null; then
    "$1"
    return
  fi
  local -n bench_side_cmd=$1
  bench_measure "${bench_side_cmd[@]}"
}

# bench_compare <rounds> <name of the ffmpeg side> <name of ours>: runs
# both sides (see bench_side) <rounds> times as pairs, alternating which goes
# first, and sets ff_wall, ff_rss, our_wall and our_rss to the median of each side, and
# wall_ratio and rss_ratio to the median of the rounds' own ratios (ours /
# ffmpeg): a pair shares the machine's load of its moment, a best-of-N does
# not, and flips its verdict on a busy machine.
bench_compare() {
  local rounds=$1 ff_side=$2 our_side=$3 i fw fm ow om
  local ff_walls=() ff_rsss=() our_walls=() our_rsss=() wall_ratios=() rss_ratios=()
  for ((i = 0; i < rounds; i++)); do
    if ((i % 2 == 0)); then
      read -r fw fm < <(bench_side "$ff_side")
      read -r ow om < <(bench_side "$our_side")
    else
      read -r ow om < <(bench_side "$our_side")
      read -r fw fm < <(bench_side "$ff_side")
    fi
    ff_walls+=("$fw"); ff_rsss+=("$fm"); our_walls+=("$ow"); our_rsss+=("$om")
    wall_ratios+=("$(awk -v a="$ow" -v b="$fw" 'BEGIN { print a / b }')")
    rss_ratios+=("$(awk -v a="$om" -v b="$fm" 'BEGIN { print a / b }')")
  done
  ff_wall=$(bench_median "${ff_walls[@]}"); ff_rss=$(bench_median "${ff_rsss[@]}")
  our_wall=$(bench_median "${our_walls[@]}"); our_rss=$(bench_median "${our_rsss[@]}")
  wall_ratio=$(bench_median "${wall_ratios[@]}"); rss_ratio=$(bench_median "${rss_ratios[@]}")
}

# The table of the two sides (medians) and the median of the paired ratios,
# from what bench_compare set.
bench_print_ratios() {
  printf '%-16s %12s %12s %8s\n' "" ffmpeg ours ratio
  printf '%-16s %12.2f %12.2f %8.3f\n' "wall time (s)" "$ff_wall" "$our_wall" "$wall_ratio"
  printf '%-16s %12d %12d %8.3f\n' "peak RSS (KiB)" "$ff_rss" "$our_rss" "$rss_ratio"
}

# "width,height,packets" of a file's first video stream.
bench_frames() {
  ffprobe -v error -count_packets -select_streams v:0 \
    -show_entries stream=nb_read_packets,width,height -of csv=p=0 "$1"
}
