// Sources that misbehave while a job reads them, through the C header as the
// daemon drives the compression, conversion and edit export families: a
// file cut short mid-job, stamps far past the file's length, and a gap of
// hours in the stamps that the frame-rate step fills picture by picture.
#include "multimedia/capi/cmediainterface.h"

#include "support/reportrecorder.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// What a job reported, in one shape for the three families.
struct Report {
    enum Kind { kProgress, kRunning, kPaused, kFinished, kStopped, kFailed };
    Kind kind = kProgress;
    float percent = 0;

    bool isFinal() const { return kind == kFinished || kind == kStopped || kind == kFailed; }
};

class Reports : public lumettest::ReportRecorder<Report> {
public:
    bool waitFor(Report::Kind kind, std::chrono::milliseconds bound = 120s) const
    {
        return ReportRecorder::waitFor([kind](const Report& report) { return report.kind == kind; }, bound);
    }

    // The final report, or kProgress when there is none.
    Report::Kind outcome() const
    {
        std::vector<Report> finals = finalReports();
        return finals.empty() ? Report::kProgress : finals.front().kind;
    }

    float highestProgress() const
    {
        float highest = 0;
        for (const Report& report : of(Report::kProgress)) {
            highest = std::max(highest, report.percent);
        }
        return highest;
    }

    static void onCompression(int type, int value1, int value2, float progress, const char*, int userData)
    {
        if (type == 2) {
            file(userData, {Report::kProgress, progress});
        } else if (type == 1) {
            file(userData, {Report::kFailed, 0});
        } else if (type == 0 && value1 == 1) {
            file(userData, {Report::kRunning, 0});
        } else if (type == 0 && value1 == 2) {
            file(userData, {Report::kPaused, 0});
        } else if (type == 0 && value1 == 0 && value2 >= 100) {
            file(userData, {value2 == 100 ? Report::kFinished : Report::kStopped, 0});
        }
    }

    static void onEdit(CallbackEditInfo* info)
    {
        switch (info->state) {
        case 1:
            file(info->sdk_id, {Report::kProgress, info->total_progress});
            break;
        case 2:
            file(info->sdk_id, {Report::kPaused, 0});
            break;
        case 3:
            file(info->sdk_id, {Report::kFinished, 0});
            break;
        case 4:
            file(info->sdk_id, {Report::kStopped, 0});
            break;
        default:
            file(info->sdk_id, {Report::kFailed, 0});
            break;
        }
    }

private:
    static void file(int userData, Report made)
    {
        record(userData, 0, [&](Report& report) { report = made; });
    }
};

// One job of a family, made, driven and destroyed as the daemon does.
class Job {
public:
    virtual ~Job() = default;
    // False when the family refused the settings.
    virtual bool start(const std::string& source, const std::string& output, const Reports& reports) = 0;
    virtual void pause(bool on) = 0;
    // Returns when the family's stop call does (some wait for the end).
    virtual void stop() = 0;
};

class CompressionJob : public Job {
public:
    explicit CompressionJob(int mode) : mode_(mode), id_(Transcoder_create()) {}
    ~CompressionJob() override { Transcoder_destroy(id_); }

    bool start(const std::string& source, const std::string& output, const Reports& reports) override
    {
        source_ = source;
        output_ = output;
        CTranscoderConfig config{};
        config.src_ = source_.data();
        config.dst_ = output_.data();
        config.b_has_video_ = 1;
        config.b_has_audio_ = 1;
        config.mode_ = mode_;
        CVideoConfig video{103, 0, 160, 120, 400000, 25.0f};
        CAudioConfig audio{201, 0, 2, 44100, 64000};
        Transcoder_setCommonMessageCallback(id_, &Reports::onCompression, reports.userData());
        return Transcoder_start(id_, &config, &video, &audio) == 0;
    }
    void pause(bool on) override { Transcoder_pause(id_, on ? 1 : 0); }
    void stop() override { Transcoder_stop(id_); }

private:
    int mode_;
    int id_;
    std::string source_;
    std::string output_;
};

// The conversion (Transcoder2) and edit export (EditTranscoder) families.
struct EditFamily {
    int (*create)();
    int (*destroy)(int);
    int (*addSrcConfig)(int, const char*);
    int (*setDstConfig)(int, const char*);
    int (*setCallback)(int, CallbackEditProto, int);
    int (*start)(int);
    int (*pause)(int);
    int (*resume)(int);
    int (*stop)(int);
};

const EditFamily kConversion{Transcoder2_create,   Transcoder2_destroy, Transcoder2_addSrcConfig,
                             Transcoder2_setDstConfig, Transcoder2_setCallback, Transcoder2_start,
                             Transcoder2_pause,    Transcoder2_resume,  Transcoder2_stop};
const EditFamily kEditExport{EditTranscoder_create,   EditTranscoder_destroy, EditTranscoder_addSrcConfig,
                             EditTranscoder_setDstConfig, EditTranscoder_setCallback, EditTranscoder_start,
                             EditTranscoder_pause,    EditTranscoder_resume,  EditTranscoder_stop};

class EditJob : public Job {
public:
    explicit EditJob(const EditFamily& family) : family_(family), id_(family.create()) {}
    ~EditJob() override { family_.destroy(id_); }

    bool start(const std::string& source, const std::string& output, const Reports& reports) override
    {
        const nlohmann::json document = {{"filename", source}, {"uuid", "u"}, {"config", ""}};
        const nlohmann::json destination = {
            {"filename", output},
            {"bitrate_mode", 0},
            {"compress_profile", 0},
            {"b_has_video", 1},
            {"b_has_audio", 1},
            {"mode", 0},
            {"video_config", {{"codec_type", 103}, {"width", 160}, {"height", 120}, {"framerate", 25}, {"bitrate", 400000}}},
            {"audio_config", {{"codec_type", 201}, {"sample_rate", 44100}, {"channels", 2}, {"bitrate", 64000}}}};
        family_.addSrcConfig(id_, document.dump().c_str());
        family_.setDstConfig(id_, destination.dump().c_str());
        family_.setCallback(id_, &Reports::onEdit, reports.userData());
        return family_.start(id_) == 0;
    }
    void pause(bool on) override { (on ? family_.pause : family_.resume)(id_); }
    void stop() override { family_.stop(id_); }

private:
    const EditFamily& family_;
    int id_;
};

struct Family {
    const char* name;
    std::unique_ptr<Job> (*make)();
    bool reportsRunning;  // a resume is told as the state "running"
};

const Family kFamilies[] = {
    {"compression", [] { return std::unique_ptr<Job>(std::make_unique<CompressionJob>(0)); }, true},
    {"conversion", [] { return std::unique_ptr<Job>(std::make_unique<EditJob>(kConversion)); }, false},
    {"edit export", [] { return std::unique_ptr<Job>(std::make_unique<EditJob>(kEditExport)); }, false},
};

class SourceFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CMediaWrapper_init(); }
};

// Sets the extended (high) byte of the timestamp of the nth tag of a kind
// (8 audio, 9 video) of an FLV file: that tag then lies hours after the
// length its header names.
std::string withFarOffTag(std::string flv, int kind, int nth)
{
    size_t at = 9 + 4;
    int seen = 0;
    while (at + 11 <= flv.size()) {
        const auto size = (static_cast<size_t>(static_cast<unsigned char>(flv[at + 1])) << 16) |
                          (static_cast<size_t>(static_cast<unsigned char>(flv[at + 2])) << 8) |
                          static_cast<size_t>(static_cast<unsigned char>(flv[at + 3]));
        if (flv[at] == kind && ++seen == nth) {
            flv[at + 7] = 5;  // 5 x 2^24 ms later: over 23 hours
            return flv;
        }
        at += 11 + size + 4;
    }
    ADD_FAILURE() << "no tag " << nth << " of kind " << kind;
    return flv;
}

// A slow source: an MPEG-TS file served over loopback HTTP the way a slow
// server delivers one whose probe needs much of it. Its tables come first,
// then null packets, one every few milliseconds, which the demuxer reads and
// skips, so that the job's open and probe stay under way until `finish` lets
// the rest of the file follow. A job that asks for it again is served the
// whole file each time after that. (A FIFO would be refused as no regular
// file, and rightly: its open cannot be interrupted.)
class SlowSource {
public:
    explicit SlowSource(const std::string&)
        : stream_(lumettest::readFile(lumettest::fixture("h264_aac_160x120_2s.ts")))
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ready_ = listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(listener_, 4) == 0 &&
                 ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        if (ready_) {
            path_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/slow.ts";
            writer_ = std::thread([this] { serve(); });
        }
    }

    // Ends the serving: a job still reading meets the file's end.
    ~SlowSource()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        if (writer_.joinable()) {
            writer_.join();
        }
        if (listener_ >= 0) {
            ::close(listener_);
        }
    }

    const std::string& path() const { return path_; }
    bool ready() const { return ready_; }

    // Waits until a job asked for the file and the null packets flow.
    bool waitOpened()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, 120s, [this] { return opened_; });
    }

    void finish()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
    }

private:
    static constexpr size_t kPacket = 188;
    static constexpr size_t kTables = 3 * kPacket;

    bool quitting()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return quit_;
    }

    bool finished()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return finished_;
    }

    static bool writeAll(int fd, const char* data, size_t size)
    {
        while (size > 0) {
            const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
            if (written <= 0) {
                return false;
            }
            data += written;
            size -= static_cast<size_t>(written);
        }
        return true;
    }

    // The next request's connection, its request read; -1 when the source
    // is to quit first.
    int accept()
    {
        while (!quitting()) {
            pollfd waiting {listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 5) <= 0) {
                continue;
            }
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                continue;
            }
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
                if (got <= 0) {
                    break;
                }
                request.append(buffer, static_cast<size_t>(got));
            }
            return fd;
        }
        return -1;
    }

    void serve()
    {
        std::string null(kPacket, '\xff');
        null[0] = 0x47;
        null[1] = 0x1f;
        null[2] = static_cast<char>(0xff);
        null[3] = 0x10;
        // No length: the reader cannot seek and must take the stream as it comes.
        static const std::string kHeader = "HTTP/1.0 200 OK\r\nContent-Type: video/mp2t\r\n\r\n";
        for (int fd = accept(); fd >= 0; fd = accept()) {
            bool writing = writeAll(fd, kHeader.data(), kHeader.size()) && writeAll(fd, stream_.data(), kTables);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                opened_ = true;
            }
            changed_.notify_all();
            while (writing && !finished() && !quitting()) {
                writing = writeAll(fd, null.data(), null.size());
                std::this_thread::sleep_for(5ms);
            }
            if (writing && finished()) {
                writeAll(fd, stream_.data() + kTables, stream_.size() - kTables);
            }
            ::close(fd);
        }
    }

    std::string path_;
    const std::string stream_;
    int listener_ = -1;
    bool ready_ = false;
    std::mutex mutex_;  // guards the flags below
    std::condition_variable changed_;
    bool opened_ = false;
    bool finished_ = false;
    bool quit_ = false;
    std::thread writer_;
};

}  // namespace

// A job whose source is slow to open (a slow server, a file that must be
// read far for its probe) stops as promptly as one past its opening, and a
// pause while it opens is told at once, and so is the resume where the
// family tells it.
TEST_F(SourceFaults, AStopOrAPauseWhileASlowSourceOpensIsAnsweredAtOnce)
{
    for (const Family& family : kFamilies) {
        for (const bool pausing : {false, true}) {
            SCOPED_TRACE(std::string(family.name) + (pausing ? ", paused first" : ""));
            const std::string folder = lumettest::makeTempDir("slow");
            Reports reports;
            std::unique_ptr<Job> job = family.make();
            // Destroyed before the job: a job that never heard its stop then
            // meets the end of its source instead of waiting for good.
            SlowSource source(folder);
            ASSERT_TRUE(source.ready());
            ASSERT_TRUE(job->start(source.path(), folder + "/out.mp4", reports));
            ASSERT_TRUE(source.waitOpened());
            if (pausing) {
                job->pause(true);
                EXPECT_TRUE(reports.waitFor(Report::kPaused, 10s));
                job->pause(false);
                if (family.reportsRunning) {
                    EXPECT_TRUE(reports.waitForAll(
                        [](const std::vector<Report>& all) {
                            auto paused = std::find_if(all.begin(), all.end(),
                                                       [](const Report& r) { return r.kind == Report::kPaused; });
                            return paused != all.end() &&
                                   std::any_of(paused + 1, all.end(),
                                               [](const Report& r) { return r.kind == Report::kRunning; });
                        },
                        10s));
                }
            }
            std::thread stopping([&] { job->stop(); });
            const bool ended = reports.waitForFinal(10s);
            source.finish();
            stopping.join();
            EXPECT_TRUE(ended);
            ASSERT_TRUE(reports.waitForFinal());
            EXPECT_EQ(reports.outcome(), Report::kStopped);
            EXPECT_EQ(reports.finalCount(), 1u);
        }
    }
}

// A source cut to 15 % while its job reads it: the job fails, and what it
// leaves ends where the reading did, not filled with the last picture and
// silence up to the length the file had at the start.
TEST_F(SourceFaults, ASourceCutShortMidJobFailsTheJobUnpadded)
{
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        const std::string folder = lumettest::makeTempDir("cut");
        const std::string source = folder + "/clip.mp4";
        const std::string output = folder + "/out.mp4";
        std::filesystem::copy_file(lumettest::fixture("h264_aac_160x120_10s_moov_first.mp4"), source);
        Reports reports;
        std::unique_ptr<Job> job = family.make();
        ASSERT_TRUE(job->start(source, output, reports));
        ASSERT_TRUE(reports.waitFor(Report::kProgress));
        job->pause(true);
        ASSERT_TRUE(reports.waitFor(Report::kPaused));
        std::filesystem::resize_file(source, std::filesystem::file_size(source) * 15 / 100);
        job->pause(false);
        ASSERT_TRUE(reports.waitForFinal());
        EXPECT_EQ(reports.outcome(), Report::kFailed);
        EXPECT_EQ(reports.finalCount(), 1u);
        if (std::filesystem::exists(output)) {
            EXPECT_LT(lumettest::durationOf(output), 5.0);
        }
    }
}

// One packet stamped about a day after a 2-s file's end: the output still
// lasts the file's length (plus a frame), in a re-encode and in a copy.
TEST_F(SourceFaults, AFarOffStampDoesNotStretchTheOutput)
{
    const std::string flv = lumettest::readFile(lumettest::fixture("h264_aac_160x120_2s.flv"));
    struct Case {
        const char* name;
        int tagKind;
        int nth;
        int mode;
    };
    const Case cases[] = {{"picture, re-encoded", 9, 13, 0},
                          {"sound, re-encoded", 8, 30, 0},
                          {"picture, copied", 9, 13, 1},
                          {"sound, copied", 8, 30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = lumettest::makeTempDir("far");
        const std::string source = folder + "/clip.flv";
        const std::string output = folder + "/out.mp4";
        lumettest::writeFile(source, withFarOffTag(flv, c.tagKind, c.nth));
        Reports reports;
        CompressionJob job(c.mode);
        ASSERT_TRUE(job.start(source, output, reports));
        ASSERT_TRUE(reports.waitForFinal());
        ASSERT_EQ(reports.outcome(), Report::kFinished);
        EXPECT_LE(lumettest::durationOf(output), 2.023 + 0.1);
        EXPECT_GE(lumettest::durationOf(output), 1.8);
    }
}

// A 1-s file whose 13th picture is stamped 4 hours later lasts 4 hours by
// its stamps; the frame-rate step fills them with that picture. The job
// shows the progress of what it wrote, and a stop ends it at once.
TEST_F(SourceFaults, AFourHourGapIsFilledStoppably)
{
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        const std::string folder = lumettest::makeTempDir("gap");
        const std::string output = folder + "/out.mp4";
        Reports reports;
        std::unique_ptr<Job> job = family.make();
        ASSERT_TRUE(job->start(lumettest::fixture("h264_aac_1s_13th_picture_4h_later.mp4"), output, reports));
        // A few seconds of output are written past the jump.
        ASSERT_TRUE(reports.waitForAll([](const std::vector<Report>& all) { return all.size() >= 20; }));
        EXPECT_LT(reports.highestProgress(), 50.0f);
        std::thread stopping([&] { job->stop(); });
        const bool ended = reports.waitForFinal(2s);
        stopping.join();
        EXPECT_TRUE(ended);
        EXPECT_EQ(reports.outcome(), Report::kStopped);
    }
}

// A file cut in half that still declares its whole length fails in every
// family, and the whole file it came from still finishes.
TEST_F(SourceFaults, ASourceCutShortFailsWhereAWholeOneFinishes)
{
    const std::string folder = lumettest::makeTempDir("cutshort");
    const std::string whole = folder + "/whole.mp4";
    ASSERT_EQ(lumettest::run({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                              "testsrc2=size=160x120:rate=25:duration=6", "-f", "lavfi", "-i",
                              "sine=frequency=440:sample_rate=44100:duration=6", "-c:v", "libx264", "-preset",
                              "ultrafast", "-c:a", "aac", "-movflags", "+faststart", whole})
                  .status,
              0);
    std::string bytes = lumettest::readFile(whole);
    bytes.resize(bytes.size() / 2);
    const std::string half = folder + "/half.mp4";
    lumettest::writeFile(half, bytes);
    for (const Family& family : kFamilies) {
        for (const auto& [source, outcome] : {std::pair{whole, Report::kFinished}, std::pair{half, Report::kFailed}}) {
            SCOPED_TRACE(std::string(family.name) + ": " + source);
            Reports reports;
            std::unique_ptr<Job> job = family.make();
            const std::string output = folder + "/" + family.name + (outcome == Report::kFailed ? "-half" : "-whole") +
                                       ".mp4";
            ASSERT_TRUE(job->start(source, output, reports));
            ASSERT_TRUE(reports.waitForFinal());
            EXPECT_EQ(reports.outcome(), outcome);
        }
    }
}
