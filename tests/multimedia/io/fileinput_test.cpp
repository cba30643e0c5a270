/*
 * Opens media through FileInput from local fixtures and from small servers on the loopback, and
 * checks the packets, stream choice, end state and log lines. The two-argument constructor opens
 * at once; read then returns packets until a null one, and seek can clear the end state. The
 * network tests run a one-connection server on its own thread, declared before the input so that
 * the input is closed before the server's destructor joins the thread. They look at the defaults
 * chosen for timeouts and certificate checks, and at when the caller's options win.
 */
#include "multimedia/io/fileinput.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/platform.h"
#include "multimedia/codec/decoder.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace multimedia;

namespace {

// Reads until a null packet and leaves the input there. Null is also the answer of an input that
// is not open, so callers check isOpened beforehand.
std::map<int, int> countPackets(FileInput& input)
{
    std::map<int, int> counts;
    while (PacketPtr packet = input.read()) {
        ++counts[packet->stream_index];
    }
    return counts;
}

}  // namespace

TEST(FileInput, ReadsEveryPacketThenReportsTheEndOnce)
{
    testing::internal::CaptureStderr();
    FileInput input(lumettest::fixture("h264_aac_2s.mp4"), {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "<multimedia>[file_input]open success.\n");
    ASSERT_TRUE(input.isOpened());
    EXPECT_EQ(input.getFile(), lumettest::fixture("h264_aac_2s.mp4"));
    EXPECT_EQ(input.getStreamCount(), 2u);
    EXPECT_EQ(input.getBestVideoStream(), 0);
    EXPECT_EQ(input.getBestAudioStream(), 1);

    auto counts = countPackets(input);
    // Indexing the map yields 0 for a stream that had no packets, so a missing stream fails the
    // comparison without a lookup error.
    EXPECT_EQ(counts[0], 50);
    EXPECT_EQ(counts[1], 88);
    EXPECT_TRUE(input.isAtEnd());

    // Reading past the end is not an error: it gives null again and writes nothing.
    testing::internal::CaptureStderr();
    EXPECT_EQ(input.read(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(FileInput, SeekRewindsAfterTheEnd)
{
    FileInput input(lumettest::fixture("h264_aac_2s.mp4"), {});
    ASSERT_TRUE(input.isOpened());
    countPackets(input);
    ASSERT_TRUE(input.isAtEnd());

    // The first argument is the stream index, the second the time to go to. The backward flag asks
    // for a key frame at or before that time.
    ASSERT_TRUE(input.seek(0, 0, AVSEEK_FLAG_BACKWARD));
    EXPECT_FALSE(input.isAtEnd());
    auto counts = countPackets(input);
    EXPECT_EQ(counts[0], 50);
    // The audio priming packet lies before 0 and is not sought back to.
    EXPECT_GE(counts[1], 87);
}

TEST(FileInput, MissingFileStaysUnopened)
{
    testing::internal::CaptureStderr();
    FileInput input(lumettest::homeDir() + "/no such file.mp4", {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "<multimedia>[file_input]No such file or directory\n");
    EXPECT_FALSE(input.isOpened());
    // A failed open is not the same as the end of a file. The end state comes from reading
    // everything or from close, so a loop must test isOpened as well.
    EXPECT_FALSE(input.isAtEnd());
    EXPECT_EQ(input.getFile(), "");
    EXPECT_EQ(input.getRawContext(), nullptr);
}

TEST(FileInput, UnopenedInputAnswersInvalidInstance)
{
    FileInput input;
    testing::internal::CaptureStderr();
    EXPECT_EQ(input.read(), nullptr);
    EXPECT_EQ(input.getStreamCount(), 0u);
    EXPECT_EQ(input.getStream(0), nullptr);
    EXPECT_EQ(input.getBestVideoStream(), -1);
    EXPECT_FALSE(input.seek(0, 0, AVSEEK_FLAG_BACKWARD));
    const std::string line = "<multimedia>[file_input]invalid instance.\n";
    // Five calls, one line each; the comparison covers the complete output.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line + line + line + line);

    testing::internal::CaptureStderr();
    input.close();
    // Closing an input that was never opened is silent and still puts it in the end state.
    EXPECT_TRUE(input.isAtEnd());
    EXPECT_FALSE(input.isOpened());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(FileInput, BadIndicesAndMissingStreamKinds)
{
    FileInput input(lumettest::fixture("video_only_1s.mp4"), {});
    ASSERT_TRUE(input.isOpened());
    testing::internal::CaptureStderr();
    // The fixture has a single stream, so 1 is the first index out of range.
    EXPECT_EQ(input.getStream(1), nullptr);
    EXPECT_FALSE(input.seek(7, 0, AVSEEK_FLAG_BACKWARD));
    // Finding no audio gives -1 along with FFmpeg's own text for the error, unlike the index
    // checks, which name the bad number.
    EXPECT_EQ(input.getBestAudioStream(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "<multimedia>[file_input]invalid stream index: 1\n"
              "<multimedia>[file_input]invalid stream index: 7\n"
              "<multimedia>[file_input]Stream not found\n");
}

TEST(FileInput, MoveHandsOverThePositionAndCloseEndsReading)
{
    FileInput source(lumettest::fixture("h264_aac_2s.mp4"), {});
    ASSERT_TRUE(source.isOpened());
    // Reads part of the file first, so that the move has a position to carry over.
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(source.read(), nullptr);
    }
    FileInput moved(std::move(source));
    EXPECT_FALSE(source.isOpened());  // NOLINT(bugprone-use-after-move)
    ASSERT_TRUE(moved.isOpened());
    int rest = 0;
    for (const auto& [stream, count] : countPackets(moved)) {
        rest += count;
    }
    // The file holds 50 + 88 = 138 packets. A move that reopened or rewound it would deliver all
    // of them again, not the remaining 128.
    EXPECT_EQ(rest, 138 - 10);

    FileInput assigned;
    assigned = FileInput(lumettest::fixture("h264_aac_2s.mp4"), {});
    ASSERT_TRUE(assigned.isOpened());
    assigned.close();
    EXPECT_TRUE(assigned.isAtEnd());
    EXPECT_FALSE(assigned.isOpened());
    testing::internal::CaptureStderr();
    // After close a read does report an invalid instance, whereas a read at the natural end stays
    // silent.
    EXPECT_EQ(assigned.read(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "<multimedia>[file_input]invalid instance.\n");
}

TEST(FileInput, CallerOptionsReachTheDemuxer)
{
    // An option the demuxer understands changes what it does; here the raw
    // PCM demuxer needs its sample rate from the options.
    const std::string raw = lumettest::makeTempDir("raw") + "/tone.sw";
    // 16000 bytes of 16-bit mono samples are 8000 samples. The file has no header, so nothing in
    // it states the rate and the 8000 seen below has to come from the options.
    lumettest::writeFile(raw, std::string(16000, '\0'));
    FileInput input(raw, {{"sample_rate", "8000"}, {"ch_layout", "mono"}});
    ASSERT_TRUE(input.isOpened());
    EXPECT_EQ(input.getStream(0)->codecpar->sample_rate, 8000);
}

namespace {

// The content length tells the client where the body ends, and the empty line separates the
// headers from it.
std::string httpReply(const std::string& wav)
{
    return "HTTP/1.0 200 OK\r\nContent-Type: audio/wav\r\nContent-Length: " +
           std::to_string(wav.size()) + "\r\n\r\n" + wav;
}

// One-connection server on the loopback: reads an HTTP request when asked
// to, waits `delay`, then sends `reply` and hangs up. Its port is known
// before the client starts.
class SlowServer {
public:
    // Binds and listens in the constructor, so a client may connect as soon as the object exists;
    // the connection waits in the backlog until the thread accepts it.
    SlowServer(std::string reply, std::chrono::milliseconds delay, bool readsRequest)
    {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port in the address is still 0, which lets the kernel pick a free one; getsockname
        // then writes the chosen port back. The order bind, listen, getsockname is needed for
        // that.
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listener_, 1) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            ADD_FAILURE() << "no loopback listener";
            // No thread has been started at this point, which is why the destructor asks joinable
            // first.
            return;
        }
        port_ = ntohs(address.sin_port);
        // The reply is moved into the thread's own closure, because the constructor's parameters
        // are gone by the time it is sent.
        thread_ = std::thread([this, reply = std::move(reply), delay, readsRequest] {
            serve(reply, delay, readsRequest);
        });
    }
    ~SlowServer()
    {
        // Wakes an accept that is still waiting when no client ever came; without it the join
        // would hang. The descriptor is closed after the join, so its number cannot be reused
        // while the thread still needs it.
        shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) {
            thread_.join();
        }
        ::close(listener_);
    }
    // The thread holds this pointer and the object owns a descriptor, so a copy would leave two
    // owners.
    SlowServer(const SlowServer&) = delete;
    SlowServer& operator=(const SlowServer&) = delete;

    std::string address(const std::string& scheme) const
    {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + "/tone.wav";
    }

private:
    void serve(const std::string& reply, std::chrono::milliseconds delay, bool readsRequest)
    {
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        // Reached when the destructor shuts the listener down before a client has connected.
        if (client < 0) {
            return;
        }
        std::string request;
        char buffer[1024];
        ssize_t got = 0;
        // Collects data until the blank line that ends an HTTP request, or until the client hangs
        // up. When readsRequest is false recv is never called, which matters for a plain tcp
        // client: it sends nothing and the server would wait for it.
        while (readsRequest && request.find("\r\n\r\n") == std::string::npos &&
               (got = recv(client, buffer, sizeof buffer, 0)) > 0) {
            request.append(buffer, static_cast<size_t>(got));
        }
        std::this_thread::sleep_for(delay);
        // The client may have given up during the delay. MSG_NOSIGNAL turns the write to a closed
        // connection into an error return, where SIGPIPE would end the test program.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace

TEST(FileInput, HttpAddressesWaitFifteenSecondsWhateverTheCallerAsked)
{
    const std::string wav = lumettest::readFile(lumettest::fixture("mono_44100_1s.wav"));
    const std::string reply = httpReply(wav);
    // A caller's one-millisecond wait (FFmpeg polls in tenths of a second)
    // gives up on a source that answers after 0.6 s; for http addresses the
    // fixed fifteen seconds replace it, other addresses keep it.
    {
        SlowServer server(reply, std::chrono::milliseconds(600), true);
        // The option is in microseconds, so 1000 means one millisecond, far below the 600 ms this
        // server waits.
        FileInput input(server.address("http"), {{"timeout", "1000"}});
        EXPECT_TRUE(input.isOpened());
    }
    {
        // Over plain tcp there is no request to read and no header to send, so the server gets the
        // bare WAV data.
        SlowServer server(wav, std::chrono::milliseconds(600), false);
        testing::internal::CaptureStderr();
        FileInput input(server.address("tcp"), {{"timeout", "1000"}});
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(input.isOpened());
    }
}

namespace {

// A port of the loopback that nothing listens on at the moment.
int freeLoopbackPort()
{
    int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        // The port is read back before the socket is closed; 0 remains if any step failed, and the
        // HTTPS server below treats that as having no port.
        port = ntohs(address.sin_port);
    }
    ::close(probe);
    // The number is not reserved once the probe is closed, so it should be used soon.
    return port;
}

// Whether some socket of this machine listens on the loopback port, read
// from the kernel's table so that no connection is spent on asking.
bool listensOn(int port)
{
    char local[32];
    std::snprintf(local, sizeof local, "0100007F:%04X", port);
    std::istringstream table(lumettest::readFile("/proc/net/tcp"));
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, address, remote, state;
        fields >> slot >> address >> remote >> state;
        // State 0A marks a listening socket. The table's heading line goes through the same
        // parsing and simply does not match.
        if (address == local && state == "0A") {
            return true;
        }
    }
    return false;
}

// An HTTPS server of one connection with a self-signed certificate, made by
// FFmpeg's own TLS layer: it answers the request with `reply` when the
// client accepts the certificate.
class SelfSignedHttpsServer {
public:
    // Creates the key and certificate, starts the thread and returns once the port is seen
    // listening, so that a client can connect right away.
    SelfSignedHttpsServer(const std::string& folder, std::string reply)
        : port_(freeLoopbackPort()), certificate_(folder + "/cert.pem"), key_(folder + "/key.pem")
    {
        // The -nodes option leaves the key without a pass phrase, so the TLS layer can load it
        // unattended.
        int made = multimedia::runProgram(
            {"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
             "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
             "-keyout", key_, "-out", certificate_});
        if (made != 0 || port_ == 0) {
            ADD_FAILURE() << "no certificate or no port";
            return;
        }
        thread_ = std::thread([this, reply = std::move(reply)] { serve(reply); });
        // The listener is opened by the thread, so an early client would be refused. The loop
        // waits at most 500 * 10 ms = 5 s and goes on even if the port never appears.
        for (int i = 0; i < 500 && !listensOn(port_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~SelfSignedHttpsServer()
    {
        // Nothing interrupts the thread here; the join waits until serve has returned by itself.
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    SelfSignedHttpsServer(const SelfSignedHttpsServer&) = delete;
    SelfSignedHttpsServer& operator=(const SelfSignedHttpsServer&) = delete;

    std::string address() const
    {
        return "https://127.0.0.1:" + std::to_string(port_) + "/tone.wav";
    }

private:
    void serve(const std::string& reply)
    {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "listen", "1", 0);
        // Given in milliseconds: after ten seconds without a client the open fails, which keeps
        // the destructor's join from waiting forever.
        av_dict_set(&options, "listen_timeout", "10000", 0);
        av_dict_set(&options, "cert_file", certificate_.c_str(), 0);
        av_dict_set(&options, "key_file", key_.c_str(), 0);
        AVIOContext* io = nullptr;
        const std::string url = "tls://127.0.0.1:" + std::to_string(port_);
        // Returns after a client has connected and the handshake is over, or with an error. Both
        // directions are opened because the request is read and the reply written through the same
        // context.
        int rc = avio_open2(&io, url.c_str(), AVIO_FLAG_READ_WRITE, nullptr, &options);
        // avio_open2 leaves the options it did not use in the dictionary, so it has to be freed on
        // success and on failure alike.
        av_dict_free(&options);
        if (rc < 0) {
            return;  // the client refused the certificate
        }
        std::string request;
        unsigned char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            // Takes whatever has arrived. A plain avio_read would try to fill all 1024 bytes and
            // wait for data that a short request never sends, while the client waits for its
            // reply.
            int got = avio_read_partial(io, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            request.append(reinterpret_cast<char*>(buffer), static_cast<size_t>(got));
        }
        avio_write(io, reinterpret_cast<const unsigned char*>(reply.data()),
                   static_cast<int>(reply.size()));
        // Pushes the buffered reply out before the connection is closed.
        avio_flush(io);
        avio_closep(&io);
    }

    int port_;
    std::string certificate_;
    std::string key_;
    std::thread thread_;
};

}  // namespace

TEST(FileInput, HttpsAddressesCheckTheCertificateUnlessTheCallerSaidOtherwise)
{
    // The refused handshake is logged by FFmpeg on both ends.
    const int logLevel = av_log_get_level();
    // The level is global to the process, so it is saved and put back at the end. The checks in
    // between use EXPECT, which does not return early and skip the restoring line.
    av_log_set_level(AV_LOG_QUIET);
    const std::string reply = httpReply(lumettest::readFile(lumettest::fixture("mono_44100_1s.wav")));
    {
        SelfSignedHttpsServer server(lumettest::makeTempDir("tls"), reply);
        testing::internal::CaptureStderr();
        FileInput input(server.address(), {});
        testing::internal::GetCapturedStderr();
        // No authority known to the client signed this certificate, so with no options given the
        // open has to fail.
        EXPECT_FALSE(input.isOpened());
    }
    {
        SelfSignedHttpsServer server(lumettest::makeTempDir("tls"), reply);
        // The same kind of server is accepted once the caller turns the check off, so the default
        // must not overwrite a tls_verify that is already set.
        FileInput input(server.address(), {{"tls_verify", "0"}});
        EXPECT_TRUE(input.isOpened());
    }
    av_log_set_level(logLevel);
}

// Audio whose declared rate or channel count no audio has is no audio
// stream to read: the best audio stream is another one, or none.
TEST(FileInput, AudioOfAnImpossibleRateOrChannelCountIsNotOffered)
{
    const std::string dir = lumettest::makeTempDir("rates");
    struct Case {
        uint32_t rate;
        uint16_t channels;
        bool offered;
    };
    // The cases sit close to the limits: 23 Hz is refused and 24 accepted, 65 channels are refused
    // and 64 accepted. At the upper end 768000 Hz still passes while 1000000000 does not.
    const Case cases[] = {
        {1, 1, false},     {23, 1, false},      {2147483647u, 1, false}, {1000000000u, 1, false},
        {8000, 65, false}, {24, 1, true},       {8000, 64, true},        {768000, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
        // Rate and channel count in the name keep the files of different cases apart.
        const std::string path = dir + "/" + std::to_string(c.rate) + "_" + std::to_string(c.channels) + ".wav";
        lumettest::writeWav(path, c.rate, c.channels, 32);
        FileInput input(path, {});
        // The file itself opens in every case; it is the choice of the audio stream that turns the
        // odd ones down.
        ASSERT_TRUE(input.isOpened());
        testing::internal::CaptureStderr();
        // The WAV has one stream, so the answer is index 0 or, when that stream is ruled out, -1.
        EXPECT_EQ(input.getBestAudioStream(), c.offered ? 0 : -1);
        testing::internal::GetCapturedStderr();
        // The decoder refuses such a stream too, whoever picks it.
        Decoder decoder(input.getStream(0), {}, {});
        // Input and decoder have to agree on the limits; if one is changed, the other must follow.
        EXPECT_EQ(decoder.isOpened(), c.offered);
    }
}
