#!/usr/bin/env bash
# A compression through lumetd (add the clip, compress it, wait for the
# finished event) against the ffmpeg command line with the same encoder
# settings, and how close each output lands to its size target.
#
#   compression_daemon_bench.sh [-b BUILD_DIR] [-r ROUNDS] [-s SECONDS] [-S SIZE] [-t TYPE] [-Q QUALITY]
#                               [-q PERCENT]...
#
# The clip (testsrc2 at SIZE, default 1920x1080, 25 fps, SECONDS long, default
# 20, with AAC stereo) is made once in $LUMET_BENCH_DATA. lumetd runs from
# BUILD_DIR (configured as Release when missing) on a fresh home holding the
# shipped seeded database. Each -q adds a quality percentage (default 50);
# the job uses the MP4 "same as source" target with bitrate TYPE (default 1,
# the dynamic rule; 2 the constant one) and compression quality QUALITY
# (default 2), so its video bitrate is the daemon's rule. ffmpeg gets that
# bitrate with the compression job's encoder settings (H.264 main, veryfast,
# no B-frames, the same key-frame interval, AAC 128 kbit/s 44.1 kHz stereo).
# Time is measured from the compression request to the finished event,
# against ffmpeg's whole run; memory is the daemon's peak resident set size
# (start-up included) against ffmpeg's. Targets: time ratio <= 1.1, memory
# ratio <= 1.2. Two size targets are printed: the size the job's bitrates
# give (video + 128 kbit/s audio over the duration) and the percentage's
# share of the source's size.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=$bench_build
rounds=3
seconds=20
size=1920x1080
percents=()
type=1
quality=2
while getopts "b:r:s:S:q:t:Q:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    r) rounds=$OPTARG ;;
    s) seconds=$OPTARG ;;
    S) size=$OPTARG ;;
    q) percents+=("$OPTARG") ;;
    t) type=$OPTARG ;;
    Q) quality=$OPTARG ;;
    *) exit 2 ;;
  esac
done
[ ${#percents[@]} -eq 0 ] && percents=(50)

lumetd=$(bench_lumetd "$build")
clip=$bench_data/testsrc2_${size}_25_aac_${seconds}s.mp4
bench_make_clip "$clip" "testsrc2=size=$size:rate=25:duration=$seconds" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" -ac 2 -c:a aac -b:a 128k

threads=$(( $(nproc) < 2 ? 1 : $(nproc) + 1 ))
threads=$(( threads > 16 ? 16 : threads ))

# One compression through lumetd: prints "<seconds> <peak KiB> <output>".
daemon_run() {
  python3 - "$lumetd" "$build/bin/nuvex.db" "$1" "$2" "$bench_work" "$type" "$quality" <<'PY'
import hashlib, json, os, shutil, subprocess, sys, tempfile, threading, time, urllib.parse, urllib.request
lumetd, seeded, clip, percent, work, bitrate_type, quality = sys.argv[1:8]
key, secret = "bk", "benchsecret0123456789"
md5 = lambda text: hashlib.md5(text.encode()).hexdigest()
home = tempfile.mkdtemp(dir=work)
support = os.path.join(home, ".local/share/Tarvio_Nuvex")
os.makedirs(support + "/data"); os.makedirs(support + "/config")
json.dump({"app_key": key, "app_secret": secret, "sign_text": "benchsigntext"}, open(support + "/config/secrets.json", "w"))
shutil.copy(seeded, support + "/data/nuvex.db")
source = os.path.join(home, os.path.basename(clip)); os.symlink(clip, source)
now = str(int(time.time()))
daemon = subprocess.Popen([lumetd, "-daemonsecret", md5(now + secret + now[::-1]), "-daemontimestamp", now],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          env={"HOME": home, "XDG_DATA_HOME": home + "/.local/share", "PATH": "/usr/bin:/bin"})
events, arrived = [], threading.Condition()
def read():
    for line in daemon.stdout:
        try:
            event = json.loads(line)
        except ValueError:
            continue
        if isinstance(event, dict):
            with arrived:
                events.append(event); arrived.notify_all()
threading.Thread(target=read, daemon=True).start()
def wait(test, timeout=600):
    with arrived:
        found = arrived.wait_for(lambda: next((e for e in events if test(e)), None), timeout)
    if not found:
        daemon.kill(); sys.exit("lumetd: no such event")
    return found
url = wait(lambda e: e.get("route_name") == "service")["data"]["url"]
def post(path, params):
    stamp = str(int(time.time()))
    text = "&".join(f"{k}={v}" for k in sorted({k for k, _ in params}) for v in sorted(v for n, v in params if n == k))
    sign = md5(secret + text + "&appKey=" + key + "&timestamp=" + stamp + secret)
    request = urllib.request.Request(url + path, urllib.parse.urlencode(params).encode(),
                                     {"sign": sign, "timestamp": stamp})
    urllib.request.urlopen(request).read()
setting = {"bitrate_type": int(bitrate_type), "compression_quality": int(quality),
           "quality_percentage": int(percent), "format": "MP4",
           "same_as_source_id": "0x00100001", "video_code": "H264", "video_resolution": "AUTO",
           "video_frame_rate": "AUTO", "audio_code": "AAC", "audio_sample_rate": "44100 Hz", "audio_channel": 2}
post("/compression/add_files", [("files", source), ("global_setting", json.dumps(setting))])
item = wait(lambda e: e.get("routeName") == "add_files")["data"]["compressionId"]
# The same-format item keeps 70 %; the requested percentage is set like the dialog does.
post("/compression/save", [("compression_id", item)] + [(k, str(v)) for k, v in setting.items()])
wait(lambda e: e.get("routeName") == "save")
start = time.monotonic()
post("/compression/compression", [("compression_id", item), ("save_path", home)])
done = wait(lambda e: e.get("routeName") == "compression" and e["data"].get("compressionStatus") in (4, 5))
elapsed = time.monotonic() - start
peak = next(int(l.split()[1]) for l in open(f"/proc/{daemon.pid}/status") if l.startswith("VmHWM:"))
daemon.terminate(); daemon.wait()
if done["data"]["compressionStatus"] != 4:
    sys.exit("lumetd: the compression failed")
outputs = [f for f in os.listdir(home) if f.endswith(".mp4") and f != os.path.basename(clip)]
print(f"{elapsed:.3f} {peak} {os.path.join(home, outputs[0])}")
PY
}

# The daemon's video bitrate of a percentage (bit/s) by its rule of TYPE,
# for the ffmpeg side.
job_bitrate() {
  python3 - "$clip" "$1" "$type" <<'PY'
import json, os, subprocess, sys
clip, percent, bitrate_type = sys.argv[1], int(sys.argv[2]), sys.argv[3]
probe = json.loads(subprocess.run(["ffprobe", "-v", "error", "-show_format", "-of", "json", clip],
                                  capture_output=True, text=True).stdout)
duration_ms = int(float(probe["format"]["duration"]) * 1000)
if bitrate_type == "2":
    print(int(os.path.getsize(clip) / 1024 * 8 * percent / 100 / (duration_ms / 1000) * 1024))
else:
    print(int(0.75 * os.path.getsize(clip) / 1048576 * 8192 * percent / 100 / (duration_ms / 1000) * 1024))
PY
}

source_bytes=$(stat -c %s "$clip")
echo "clip: $(basename "$clip") ($source_bytes bytes), $rounds rounds, $threads encoder threads"
for percent in "${percents[@]}"; do
  bitrate=$(job_bitrate "$percent")
  ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip" -c:v libx264 -preset veryfast
    -profile:v main -b:v "$bitrate" -bf 0 -g 120 -keyint_min 60 -threads "$threads"
    -c:a aac -b:a 128k -ar 44100 -ac 2 "$bench_work/ffmpeg.mp4")
  ratios_time=()
  ratios_mem=()
  for ((round = 1; round <= rounds; round++)); do
    read -r ours_s ours_kib output < <(daemon_run "$clip" "$percent")
    read -r ff_s ff_kib < <(bench_measure "${ffmpeg_cmd[@]}")
    ratios_time+=("$(python3 -c "print($ours_s / $ff_s)")")
    ratios_mem+=("$(python3 -c "print($ours_kib / $ff_kib)")")
    echo "  q=$percent% round $round: lumetd ${ours_s}s ${ours_kib} KiB, ffmpeg ${ff_s}s ${ff_kib} KiB"
  done
  out_bytes=$(stat -c %s "$output")
  target=$(( source_bytes * percent / 100 ))
  planned=$(( (bitrate + 131072) * seconds / 8 ))
  median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  echo "q=$percent% type $type quality $quality: video bitrate $bitrate bit/s; output $out_bytes bytes," \
    "$(python3 -c "print(round(100 * $out_bytes / $planned, 1))") % of the bitrates' $planned bytes," \
    "$(python3 -c "print(round(100 * $out_bytes / $target, 1))") % of $percent % of the source;" \
    "median time ratio $(median "${ratios_time[@]}"), median memory ratio $(median "${ratios_mem[@]}")"
done
