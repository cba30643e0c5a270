#!/usr/bin/env bash
# A batch of conversions through lumetd against the same conversions run one
# after another by the ffmpeg command line.
#
#   convert_daemon_bench.sh [-b BUILD_DIR] [-n CLIPS] [-s SECONDS]
#
# CLIPS clips (default 10) of SECONDS seconds (default 10) of 1280x720 30 fps
# H.264 with AAC sound are made once in $LUMET_BENCH_DATA. lumetd (a Release
# build, configured when missing) starts on a fresh home with the shipped
# preset database; the clips are added with the "HD 720P" MP4 preset
# (H.264 1280x720 at 2500 kbit/s, 30 fps, AAC 128 kbit/s 44100 Hz stereo),
# converted in one request, and the wall time runs from the add-files request
# to the last finished ("status":4) event. The daemon's peak memory is its
# VmHWM just before the shutdown. The ffmpeg side converts the same clips one
# after another with the engine's encoder settings (veryfast, profile main,
# no B-frames, the same key-frame interval); its memory is the largest peak
# of one ffmpeg process. Targets: time ratio <= 1.1, memory ratio <= 1.2.
# The idle daemon's VmRSS is read before the batch and 5 s after it: it should
# come back within 20 MB of the fresh figure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
source "$root/scripts/lib/lumetd.sh"
trap 'lumetd_stop; rm -rf "$bench_work"' EXIT
build=$bench_build
count=10
seconds=10
while getopts "b:n:s:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    n) count=$OPTARG ;;
    s) seconds=$OPTARG ;;
    *) exit 2 ;;
  esac
done

lumetd=$(bench_lumetd "$build")
database=$build/bin/nuvex.db

clips=()
for i in $(seq 1 "$count"); do
  clip=$bench_data/convert_720p30_${seconds}s_$i.mp4
  bench_make_clip "$clip" "testsrc2=size=1280x720:rate=30:duration=$seconds" \
    -f lavfi -i "sine=frequency=$((300 + i * 20)):sample_rate=44100:duration=$seconds" -ac 2 -c:a aac -b:a 128k
  clips+=("$clip")
done

# ffmpeg, one clip after the other.
threads=$(( $(nproc) < 2 ? 1 : $(nproc) + 1 ))
threads=$(( threads > 16 ? 16 : threads ))
mkdir -p "$bench_work/ffmpeg"
ffmpeg_wall=0
ffmpeg_peak=0
for clip in "${clips[@]}"; do
  read -r wall peak < <(bench_measure ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip" \
    -vf "scale=1280:720,fps=30" -c:v libx264 -preset veryfast -profile:v main -b:v 2560000 -bf 0 \
    -g 120 -keyint_min 60 -threads "$threads" -c:a aac -b:a 131072 -ar 44100 -ac 2 \
    "$bench_work/ffmpeg/$(basename "$clip")")
  ffmpeg_wall=$(echo "$ffmpeg_wall + $wall" | bc -l)
  (( peak > ffmpeg_peak )) && ffmpeg_peak=$peak
done

# lumetd, the whole batch in one request.
LUMETD_QUIET=1
lumetd_start "$lumetd" "$database"
out=$home/converted
mkdir -p "$out"
sleep 1
idle_fresh=$(awk '/VmRSS/ {print $2}' "/proc/$daemon/status")
started=$(date +%s.%N)
form=("cfg_id=0x00100006" "task_type=1")
for clip in "${clips[@]}"; do form+=("files=$clip"); done
signed POST /convert/add_files "${form[@]}" >/dev/null
uuids=()
for _ in "${clips[@]}"; do
  read_until convert_add_files
  uuids+=("uuids=$(printf '%s' "$line" | sed -n 's/.*"uuid":"\([^"]*\)".*/\1/p')")
done
signed POST /convert/convert "${uuids[@]}" "save_path=$out" >/dev/null
for _ in "${clips[@]}"; do
  read_until convert_process '"status":[45]'
  case $line in *'"status":4'*) ;; *) echo "a conversion failed: $line" >&2; exit 1 ;; esac
done
ended=$(date +%s.%N)
daemon_peak=$(awk '/VmHWM/ {print $2}' "/proc/$daemon/status")
sleep 5
idle_after=$(awk '/VmRSS/ {print $2}' "/proc/$daemon/status")
lumetd_shutdown

daemon_wall=$(echo "$ended - $started" | bc -l)
printf 'clips: %d x %d s 1280x720 30 fps H.264/AAC -> HD 720P MP4 (2500 kbit/s, AAC 128 kbit/s)\n' "$count" "$seconds"
printf 'wall: lumetd %.2f s, ffmpeg one after another %.2f s, ratio %.3f (target <= 1.1)\n' \
  "$daemon_wall" "$ffmpeg_wall" "$(echo "$daemon_wall / $ffmpeg_wall" | bc -l)"
printf 'peak memory: lumetd %d KiB, one ffmpeg %d KiB, ratio %.3f (target <= 1.2)\n' \
  "$daemon_peak" "$ffmpeg_peak" "$(echo "$daemon_peak / $ffmpeg_peak" | bc -l)"
printf 'idle memory: fresh %d KiB, after the batch %d KiB, grew %d KiB (target <= 20480)\n' \
  "$idle_fresh" "$idle_after" "$((idle_after - idle_fresh))"
printf 'outputs: %s\n' "$(ls "$out" | wc -l)"
