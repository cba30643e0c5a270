#!/usr/bin/env bash
# Playback of a 1080p H.264 clip at speed 1 through a view player
# (view_playback_bench, offscreen, null sound sink) against the ffmpeg
# command line decoding the same clip at its own pace (-re, null output).
#
#   view_playback_bench.sh [-b BUILD_DIR] [-r ROUNDS] [-s SECONDS] [-2]
#
# The clip (testsrc2 1920x1080 30 fps H.264 with 44.1 kHz stereo AAC,
# SECONDS long, 20 by default) is made once in $LUMET_BENCH_DATA (default
# /tmp/lumet-bench). Each side runs ROUNDS times, alternating; the lowest CPU
# time (user + system) of each is compared. Ours is what the player process
# reports through getrusage; ffmpeg's is what /usr/bin/time reports. -2 plays
# through VideoPlayer2 in place of VideoPlayer. Both sides run in real time,
# so a round takes twice the clip's length.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=$bench_build
rounds=1
seconds=20
player_flag=()
while getopts "b:r:s:2" opt; do
  case $opt in
    b) build=$OPTARG ;;
    r) rounds=$OPTARG ;;
    s) seconds=$OPTARG ;;
    2) player_flag=(-2) ;;
    *) exit 2 ;;
  esac
done

bench=$(bench_program "$build" view_playback_bench)
clip=$bench_data/testsrc2_1080p30_aac_${seconds}s.mp4
bench_make_clip "$clip" "testsrc2=size=1920x1080:rate=30:duration=$seconds" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" -ac 2 \
  -c:a aac -b:a 128k -shortest
frames=$(bench_frames "$clip" | cut -d, -f3)

# Prints "<cpu seconds> <wall seconds>" of one ffmpeg run.
ffmpeg_cpu() {
  /usr/bin/time -f "%U %S %e" -o "$bench_work/ffmpeg_time.txt" \
    ffmpeg -nostdin -hide_banner -loglevel error -re -i "$clip" -f null - || exit 1
  awk '{ print $1 + $2, $3 }' "$bench_work/ffmpeg_time.txt"
}

# Medians over the rounds, as the other benchmarks give; our table is the
# round whose processor time is that median.
ff_cpus=() our_cpus=() ff_wall=""
for ((i = 0; i < rounds; i++)); do
  read -r c w < <(ffmpeg_cpu)
  ff_cpus+=("$c")
  [ -z "$ff_wall" ] && ff_wall=$w
  "$bench" "${player_flag[@]}" "$clip" "$frames" >"$bench_work/ours_$i.txt" 2>"$bench_work/ours_err.txt" || {
    cat "$bench_work/ours_$i.txt" "$bench_work/ours_err.txt" >&2
    exit 1
  }
  our_cpus+=("$(awk '/^cpu s / { print $3 }' "$bench_work/ours_$i.txt")")
done
ff_cpu=$(bench_median "${ff_cpus[@]}")
our_cpu=$(printf '%s\n' "${our_cpus[@]}" | sort -g | sed -n "$(( (rounds + 1) / 2 ))p")
for ((i = 0; i < rounds; i++)); do
  [ "${our_cpus[$i]}" = "$our_cpu" ] && our_report=$(cat "$bench_work/ours_$i.txt") && break
done

field() { awk -v key="$1" 'index($0, key " ") == 1 { print $NF }' <<<"$our_report"; }
echo "$(basename "$clip") ($frames frames), $rounds round(s), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "$our_report" | head -1
printf '%-22s %10s %10s %8s\n' "" ffmpeg ours ratio
printf '%-22s %10.2f %10.2f %8.3f\n' "CPU time (s)" "$ff_cpu" "$our_cpu" \
  "$(awk -v a="$our_cpu" -v b="$ff_cpu" 'BEGIN { print a / b }')"
printf '%-22s %10.2f %10.2f %8.3f\n' "wall time (s)" "$ff_wall" "$(awk -v m="$(field "playback ms")" 'BEGIN { print m / 1000 }')" \
  "$(awk -v a="$(field "playback ms")" -v b="$ff_wall" 'BEGIN { print a / 1000 / b }')"
printf '%-22s %10s %10s\n' "frames shown / due" "-" "$(field "frames shown") / $(field "frames due")"
printf '%-22s %10s %10s\n' "frames dropped" "-" "$(field "frames dropped")"
printf '%-22s %10s %10s\n' "max lag (ms)" "-" "$(field "max lag ms")"
printf '%-22s %10s %10s\n' "ours user / system (s)" "-" "$(field "cpu user s") / $(field "cpu system s")"
