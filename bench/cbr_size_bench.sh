#!/usr/bin/env bash
# How close a constant-bitrate compression through lumetd lands to the size
# the compressor shows for it: the source's size times the percentage, shown
# in MB of 1024 * 1024 bytes with two decimals.
#
#   cbr_size_bench.sh [-b BUILD_DIR] [-s SECONDS]... [-q PERCENT]... [-f FORMAT]...
#
# A clip of SECONDS seconds (defaults 10, 20 and 40) of noisy 640x360 25 fps
# H.264 with AAC 128 kbit/s stereo is made once per length in
# $LUMET_BENCH_DATA, and beside them the clips the encoders may fall short
# on: a short 1080p 30 fps one (3 s), and a speech-like one whose sound is
# 2 s of voice-band tone then 18 s of silence. lumetd runs from BUILD_DIR
# (configured as Release when missing) on a fresh home with the shipped
# preset database. Each clip is
# compressed at each PERCENT (defaults 30, 52 and 80) into each FORMAT
# (defaults MP4 and MKV, their "same as source" presets: H.264, AAC) with
# bitrate type 2. Prints per case the size shown, the size got and their
# ratio; the aim is within 3 %.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=$bench_build
lengths=()
percents=()
formats=()
while getopts "b:s:q:f:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    s) lengths+=("$OPTARG") ;;
    q) percents+=("$OPTARG") ;;
    f) formats+=("$OPTARG") ;;
    *) exit 2 ;;
  esac
done
[ ${#lengths[@]} -eq 0 ] && lengths=(10 20 40)
[ ${#percents[@]} -eq 0 ] && percents=(30 52 80)
[ ${#formats[@]} -eq 0 ] && formats=(MP4 MKV)

bench_lumetd "$build" >/dev/null
clips=()
for seconds in "${lengths[@]}"; do
  clip=$bench_data/cbr_noise_640x360_${seconds}s.mp4
  bench_make_file "$clip" -f lavfi -i "testsrc2=size=640x360:rate=25:duration=$seconds,noise=alls=20:allf=t" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" -ac 2 -c:a aac -b:a 128k \
    -c:v libx264 -preset veryfast -b:v 2300k -pix_fmt yuv420p
  clips+=("$clip")
done
clip=$bench_data/cbr_short_1920x1080_30fps_3s.mp4
bench_make_file "$clip" -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=3" \
  -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=3" -ac 2 -c:a aac -b:a 128k \
  -c:v libx264 -preset veryfast -b:v 8000k -pix_fmt yuv420p
clips+=("$clip")
clip=$bench_data/cbr_speech_long_silence_20s.mp4
bench_make_file "$clip" -f lavfi -i "testsrc2=size=640x360:rate=25:duration=20" \
  -f lavfi -i "aevalsrc=if(lt(t\,2)\,0.4*sin(2*PI*300*t)*sin(2*PI*3*t)\,0):s=44100:d=20" -ac 2 -c:a aac -b:a 128k \
  -c:v libx264 -preset veryfast -b:v 1200k -pix_fmt yuv420p
clips+=("$clip")

PYTHONPATH=$root/bench/lib python3 - "$build/bin" "$bench_work" "${clips[*]}" "${percents[*]}" "${formats[*]}" <<'PY'
import json, os, shutil, sys, time
from benchdaemon import BenchDaemon

bin_dir, work, clips, percents, formats = sys.argv[1], sys.argv[2], *(a.split() for a in sys.argv[3:6])
same_as_source = {"MP4": "0x00100001", "MKV": "0x00400001", "MOV": "0x00300001", "M4V": "0x00800001"}
MIB = 1024 * 1024
daemon = BenchDaemon(bin_dir)
worst = 0.0


def next_event(test, before, timeout=1800):
    """The first event after the first `before` that passes the test."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = [e for e in daemon.events[before:] if test(e)]
        if found:
            return found[0]
        time.sleep(0.05)
    daemon.close()
    sys.exit("lumetd: no such event")


try:
    print(f"{'clip':32} {'format':6} {'%':>3} {'shown MB':>9} {'got MB':>8} {'got/shown':>9}", flush=True)
    for clip in clips:
        for fmt in formats:
            for percent in map(int, percents):
                folder = os.path.join(work, f"{fmt}_{percent}")
                os.makedirs(folder, exist_ok=True)
                source = os.path.join(folder, os.path.basename(clip))
                shutil.copy(clip, source)
                setting = {"bitrate_type": 2, "compression_quality": 2, "quality_percentage": percent,
                           "format": fmt, "same_as_source_id": same_as_source[fmt], "video_code": "H264",
                           "video_resolution": "AUTO", "video_frame_rate": "AUTO", "audio_code": "AAC",
                           "audio_sample_rate": "44100 Hz", "audio_channel": 2}
                before = len(daemon.events)
                daemon.post("/compression/add_files", [("files", source), ("global_setting", json.dumps(setting))])
                item = next_event(lambda e: e.get("routeName") == "add_files", before)["data"]["compressionId"]
                before = len(daemon.events)
                daemon.post("/compression/save", [("compression_id", item)] + [(k, str(v)) for k, v in setting.items()])
                next_event(lambda e: e.get("routeName") == "save", before)
                daemon.post("/compression/compression", [("compression_id", item), ("save_path", folder)])
                done = next_event(lambda e: e.get("routeName") == "compression"
                                  and e["data"].get("compressionId") == item
                                  and e["data"].get("compressionStatus") in (4, 5), before)
                if done["data"]["compressionStatus"] != 4:
                    sys.exit(f"the compression of {clip} at {percent} % failed")
                outputs = [f for f in os.listdir(folder) if f != os.path.basename(clip)]
                got = os.path.getsize(os.path.join(folder, outputs[0])) / MIB
                shown = round(os.path.getsize(source) * percent / 100 / MIB, 2)
                worst = max(worst, abs(got / shown - 1))
                print(f"{os.path.basename(clip):32} {fmt:6} {percent:3} {shown:9.2f} {got:8.2f} {got / shown:9.3f}", flush=True)
                shutil.rmtree(folder)
finally:
    daemon.close()
print(f"largest miss: {100 * worst:.1f} % (aim: within 3 %)")
PY
