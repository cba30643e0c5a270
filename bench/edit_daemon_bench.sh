#!/usr/bin/env bash
# One edit export through lumetd (two cut ranges, a crop, a picture
# watermark, an SRT subtitle burnt in, speed 2) against the ffmpeg command
# line doing the same work with the same encoder settings.
#
#   edit_daemon_bench.sh [-b BUILD_DIR] [-r ROUNDS] [-s SECONDS] [-o KEEP_DIR]
#
# The clip (testsrc2 1920x1080 25 fps with a 440 Hz sine, H.264/AAC, SECONDS
# long, default 20) and a 240x120 PNG are made once in $LUMET_BENCH_DATA.
# lumetd (a Release build, configured when missing) starts once on a fresh
# home with the shipped preset database; the clip is added as an edit item
# and set up once: the ranges 0-30 % and 50-80 % of the clip, a centred
# 1440x810 crop fitted to a 1920x1080 canvas, the PNG at 240x120 on (40, 40),
# the subtitle (bottom centre, DejaVu Sans 24 on a half-transparent box) and
# speed 2. Each round exports it at 1080P, 25 fps, H.264 (quality 2) in MP4;
# its time runs from the export request to the final ("status":4) event, and
# its memory is the daemon's peak resident set size during that export (its
# VmHWM, reset through /proc/<pid>/clear_refs just before the request, so it
# counts what the idle daemon holds plus what the export adds; what it holds
# is printed too). ffmpeg does
# trim + concat, crop, scale, overlay, subtitles, setpts + fps and atempo in
# one filter graph with the edit export's encoder settings (libx264
# veryfast, baseline, CRF 20, no B-frames, key frames every 60-120 frames,
# AAC 256 kbit/s 44.1 kHz stereo), measured by /usr/bin/time. Both outputs
# are checked first to hold the same streams and the same length (within one
# frame), and copied to KEEP_DIR when given. Rounds are paired (see
# bench_compare). Targets: both ratios <= 1.2. The processor time of each
# side (the daemon's from /proc/<pid>/stat) is printed too: on a busy
# machine the wall time follows it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
source "$root/scripts/lib/lumetd.sh"
trap 'lumetd_stop; rm -rf "$bench_work"' EXIT
build=$bench_build
rounds=3
seconds=20
keep=
while getopts "b:r:s:o:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    r) rounds=$OPTARG ;;
    s) seconds=$OPTARG ;;
    o) keep=$OPTARG ;;
    *) exit 2 ;;
  esac
done

lumetd=$(bench_lumetd "$build")
database=$build/bin/nuvex.db

clip=$bench_data/testsrc2_1920x1080_25_aac_${seconds}s.mp4
bench_make_clip "$clip" "testsrc2=size=1920x1080:rate=25:duration=$seconds" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" -ac 2 -c:a aac -b:a 128k
watermark=$bench_data/watermark_240x120.png
bench_make_file "$watermark" -f lavfi -i "testsrc=size=240x120:rate=1" -frames:v 1

# A cue of 1.5 s every 2 s of the clip.
subtitle=$bench_work/lines.srt
for ((i = 0; i < seconds / 2; i++)); do
  printf '%d\n00:00:%02d,000 --> 00:00:%02d,500\nline %d of the clip\n\n' $((i + 1)) $((2 * i)) $((2 * i + 1)) $((i + 1))
done > "$subtitle"

# The two ranges in ms of the clip.
cut_a=(0 $((seconds * 300)))
cut_b=($((seconds * 500)) $((seconds * 800)))
# One line: a signed request's parameters are sorted line by line.
configure=$(python3 -c 'import json, sys; print(json.dumps(json.load(sys.stdin), separators=(",", ":")))' <<JSON
{"cut_is_merge": 1,
 "cut": [{"begin": ${cut_a[0]}, "end": ${cut_a[1]}}, {"begin": ${cut_b[0]}, "end": ${cut_b[1]}}],
 "cut_out": {"crop_src": {"width": 1440, "height": 810, "aspect_ratio": 1, "x": 240, "y": 136},
             "crop_dst": {"scaling_mode": 1, "output_frame_type": 6, "bg_w": 1920, "bg_h": 1080,
                          "bg_type": 1, "bg_color": "#000000", "width": 1920, "height": 1080}},
 "audio": {"mixers": [{"volume": 100, "original_track": 1}]},
 "subtitles": {"subtitle_used": "$subtitle",
               "subtitles": [{"name": "lines", "file_path": "$subtitle", "background_color": "#000000",
                              "background_transparency": 50, "font_position": 8,
                              "text_attribute": {"font_name": "DejaVu Sans", "font_size": 24,
                                                 "font_color": "#ffffff", "font_transparency": 100,
                                                 "bold": 0, "italic": 0, "under_line": 0}}]},
 "add_watermark": {"watermark_type": 1,
                   "pictures": [{"name": "mark", "file_path": "$watermark", "width": 240, "height": 120,
                                 "x": 40, "y": 40, "transparency": 100}]},
 "speed": 2}
JSON
)
# The subtitle style the engine derives from that entry.
style='Alignment=2,Fontsize=24,Bold=0,Italic=0,Underline=0,FontName=DejaVu Sans,PrimaryColour=&H0ffffff,BorderStyle=3,OutlineColour=&H7f000000'

ms_to_s() { awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }'; }
segment() {  # segment <index> <begin ms> <end ms>: one range's picture and sound chains
  local i=$1 begin end
  begin=$(ms_to_s "$2"); end=$(ms_to_s "$3")
  printf '[s%d]trim=start=%s:end=%s,crop=1440:810:240:136,scale=1920:1080[p%d];' "$i" "$begin" "$end" "$i"
  printf "[p%d][w%d]overlay=40:40,subtitles=filename='%s':force_style='%s',setpts=PTS-STARTPTS[v%d];" \
    "$i" "$i" "$subtitle" "$style" "$i"
  printf '[t%d]atrim=start=%s:end=%s,asetpts=PTS-STARTPTS[a%d];' "$i" "$begin" "$end" "$i"
}
graph="[1:v]scale=240:120,split=2[w0][w1];[0:v]split=2[s0][s1];[0:a]asplit=2[t0][t1];"
graph+="$(segment 0 "${cut_a[@]}")$(segment 1 "${cut_b[@]}")"
graph+="[v0][a0][v1][a1]concat=n=2:v=1:a=1[vc][ac];[vc]setpts=PTS/2,fps=25,format=yuv420p[v];[ac]atempo=2[a]"

threads=$(( $(nproc) < 2 ? 1 : $(nproc) + 1 ))
threads=$(( threads > 16 ? 16 : threads ))
ffmpeg_out=$bench_work/ffmpeg.mp4
ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip" -i "$watermark"
  -filter_complex "$graph" -map "[v]" -map "[a]"
  -c:v libx264 -preset veryfast -profile:v baseline -crf 20 -bf 0 -g 120 -keyint_min 60 -threads "$threads"
  -c:a aac -b:a 256k -ar 44100 -ac 2 "$ffmpeg_out")

# lumetd, started once; its diagnostics go to a log.
LUMETD_QUIET=1
lumetd_start "$lumetd" "$database" 2>"$bench_work/lumetd.log"
# The thumbnail folder the installed application provides.
mkdir -p "$home/.local/share/Tarvio_Nuvex/tmp"

# A reply's "code", checked to be 0.
reply_ok() {
  case $1 in
    *'"code":0'*) ;;
    *) echo "lumetd refused $2: $1" >&2; return 1 ;;
  esac
}

reply_ok "$(signed POST /edit/add_files "files=$clip")" "the clip"
read_until edit_add_files
item=$(printf '%s' "$line" | sed -n 's/.*"uuid":"\([^"]*\)".*/\1/p')
[ -n "$item" ] || { echo "no edit item: $line" >&2; exit 1; }
reply_ok "$(signed POST /edit/set_all_config "uuid=$item" "configure=$configure")" "the settings"

# The daemon's processor time so far (user + system, every thread it has
# had), in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$daemon/stat"; }

# One export of the item into a folder of its own: "<seconds> <peak KiB>";
# the output's path is left in $bench_work/lumetd_output.
lumetd_export() {
  local folder started ended peak cpu
  folder=$(mktemp -d "$bench_work/lumetd.XXXX")
  echo 5 > "/proc/$daemon/clear_refs"
  awk '/VmRSS/ { print $2 }' "/proc/$daemon/status" >> "$bench_work/lumetd_idle"
  cpu=$(cpu_ticks)
  started=$(date +%s.%N)
  reply_ok "$(signed POST /edit/export "uuids=$item" "save_path=$folder" "resolution=1920*1080" "quality=2" \
    "video_code=H264" "video_target_format=MP4" "video_frame_rate=25 fps")" "the export" || return 1
  read_until edit_export_process '"status":[45]' || return 1
  ended=$(date +%s.%N)
  peak=$(awk '/VmHWM/ { print $2 }' "/proc/$daemon/status")
  awk -v a="$cpu" -v b="$(cpu_ticks)" -v hz="$(getconf CLK_TCK)" 'BEGIN { print (b - a) / hz }' \
    >> "$bench_work/lumetd_cpu"
  case $line in
    *'"status":4'*) ;;
    *) echo "the export failed: $line" >&2; tail -20 "$bench_work/lumetd.log" >&2; return 1 ;;
  esac
  ls "$folder"/*.mp4 > "$bench_work/lumetd_output"
  awk -v a="$started" -v b="$ended" -v m="$peak" 'BEGIN { printf "%.3f %d\n", b - a, m }'
}

# One ffmpeg run; its processor time goes to a list like the daemon's.
ffmpeg_run() {
  bench_measure "${ffmpeg_cmd[@]}"
  awk '/User time/ { u = $NF } /System time/ { s = $NF } END { print u + s }' "$bench_work/time.txt" \
    >> "$bench_work/ffmpeg_cpu"
}

# The streams of a file, one line each, and its video stream's length.
streams_of() {
  ffprobe -v error -show_entries stream=codec_type,codec_name,profile,width,height,pix_fmt,sample_rate,channels \
    -of compact=p=0 "$1"
}
video_length() {
  ffprobe -v error -select_streams v:0 -count_packets -show_entries stream=nb_read_packets -of csv=p=0 "$1"
}

# A first pair, also warming the caches: same streams, same length.
lumetd_export >/dev/null
ours_out=$(cat "$bench_work/lumetd_output")
bench_measure "${ffmpeg_cmd[@]}" >/dev/null
if ! diff <(streams_of "$ours_out") <(streams_of "$ffmpeg_out") >&2; then
  echo "the outputs' streams differ (lumetd <, ffmpeg >)" >&2
  exit 1
fi
ours_frames=$(video_length "$ours_out")
ffmpeg_frames=$(video_length "$ffmpeg_out")
if (( ours_frames - ffmpeg_frames > 1 || ffmpeg_frames - ours_frames > 1 )); then
  echo "the outputs' lengths differ: lumetd $ours_frames frames, ffmpeg $ffmpeg_frames" >&2
  exit 1
fi
if [ -n "$keep" ]; then
  mkdir -p "$keep"
  cp "$ours_out" "$keep/lumetd.mp4"
  cp "$ffmpeg_out" "$keep/ffmpeg.mp4"
fi
duration() { ffprobe -v error -show_entries format=duration -of csv=p=0 "$1"; }
echo "outputs: $(streams_of "$ours_out" | tr '\n' ' ')"
echo "lengths: lumetd $ours_frames frames ($(duration "$ours_out") s), ffmpeg $ffmpeg_frames frames ($(duration "$ffmpeg_out") s)"

rm -f "$bench_work/lumetd_cpu" "$bench_work/lumetd_idle"
bench_compare "$rounds" ffmpeg_run lumetd_export
echo "clip: $(basename "$clip"), $rounds paired rounds, $threads encoder threads, load: $(cut -d' ' -f1-3 /proc/loadavg)"
bench_print_ratios
mapfile -t idle < "$bench_work/lumetd_idle"
mapfile -t our_cpu < "$bench_work/lumetd_cpu"
mapfile -t ff_cpu < "$bench_work/ffmpeg_cpu"
cpu_ratios=()
for ((i = 0; i < rounds; i++)); do
  cpu_ratios+=("$(awk -v a="${our_cpu[i]}" -v b="${ff_cpu[i]}" 'BEGIN { print a / b }')")
done
printf '%-16s %12.2f %12.2f %8.3f
' "CPU time (s)" "$(bench_median "${ff_cpu[@]}")" \
  "$(bench_median "${our_cpu[@]}")" "$(bench_median "${cpu_ratios[@]}")"
echo "lumetd resident at an export's start (KiB, median): $(bench_median "${idle[@]}")"
echo "targets: wall time ratio <= 1.2, peak memory ratio <= 1.2"
lumetd_shutdown
