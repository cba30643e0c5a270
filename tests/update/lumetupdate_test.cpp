/*
 * Runs the lumetupdate program as a separate process and checks what it prints for update
 * descriptions served over loopback HTTP. The fixture builds a temporary folder with a link to the
 * program and the files it reads; a test then puts a page on a DescriptionServer, passes its URL
 * through runSigned or checkOf and examines the captured output. A check prints a JSON result line
 * and then a trace line. Signing uses the text that SetUp loads, so it must succeed before a test
 * body runs. Failed checks still exit with status 0, so the tests recognise them by the code in
 * the JSON.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <regex>

#include "service/app/app_secret/appsecret.h"
#include "service/conf/secrets.h"
#include "support/testsupport.h"
#include "update/loopbackserver.h"

namespace {

// Serves update descriptions by path and counts the requests it gets.
class DescriptionServer {
 public:
  // The handler captures `this` while the object is still being built. That works because
  // loopback_ is declared last: the mutex, the map and the counter exist before its thread starts
  // listening.
  DescriptionServer()
      : loopback_([this](httplib::Server& server) {
          server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the lookup, so a request for an unknown path counts too. The counter
            // is atomic because handlers run on the server's threads while the test reads it
            // without the mutex.
            ++requests_;
            std::lock_guard<std::mutex> lock(mutex_);
            auto page = pages_.find(request.path);
            // An unknown path answers 404 with no body, unlike a page served with status 404,
            // which keeps its text.
            if (page == pages_.end()) {
              response.status = 404;
              return;
            }
            response.status = page->second.first;
            response.set_content(page->second.second, "text/plain");
          });
        }) {}

  // The URL of a page that answers `status` with `body`.
  std::string serve(const std::string& path, const std::string& body, int status = 200) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces an earlier page at the same path, so a loop can serve a new description under one
    // URL.
    pages_[path] = {status, body};
    return url(path);
  }
  std::string url(const std::string& path) const { return loopback_.url(path); }
  int requests() const { return requests_; }

 private:
  std::mutex mutex_;  // guards pages_
  // Request path to the HTTP status and body of its answer.
  std::map<std::string, std::pair<int, std::string>> pages_;
  std::atomic<int> requests_{0};
  lumettest::LoopbackServer loopback_;  // last: stops before the pages go
};

// What one run leaves behind: its status, its output split into lines without their newlines, and
// the same output whole.
struct Output {
  int status = -1;
  std::vector<std::string> lines;
  std::string out;
};

// The data object of a failed check as exact text. Failure lines are compared as strings, so the
// order of the keys matters here.
const char kEmptyData[] = R"({"newVersion":false,"versionNum":"","desc":"","url":""})";

// The real program, run through a link in a folder of its own that holds the
// files it reads beside itself.
class LumetUpdate : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = lumettest::makeTempDir("update");
    program_ = folder_ + "/lumetupdate";
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without the
    // program in place.
    ASSERT_EQ(symlink((lumettest::binDir() + "/lumetupdate").c_str(), program_.c_str()), 0);
    // "Chinese" and "English" name sections of a description. "Number" deliberately holds no text,
    // for the test of the language fallback.
    lumettest::writeFile(folder_ + "/frameConfig.json",
                         R"({"lumetupdate":{"languageToIniSession":{"Chinese":"CN","English":"EN","Number":7}}})");
    setInstalled("2.1.9");
    std::string error;
    // Signs are computed in this process, so they need the same secrets that the program checks
    // them against.
    signText_ = conf::loadSecrets(conf::secretsPath(), error).signText;
    ASSERT_EQ(error, "");
  }

  // Rewrites the whole file. Each run is a new process, so the next one sees the new version.
  void setInstalled(const std::string& version) {
    lumettest::writeFile(folder_ + "/installConfig.ini", "[version]\nversionnum = " + version + "\nPkgBase = 1\n");
  }

  // Runs with "-timestamp" and a valid "-sign" in front of `args`.
  Output runSigned(const std::vector<std::string>& args) {
    // The sign covers `args` alone, exactly as spelled and ordered, and neither the timestamp nor
    // the flags in front of it.
    std::vector<std::string> line = {"-timestamp", std::to_string(std::time(nullptr)), "-sign",
                                     app_secret::commandSign(args, signText_)};
    line.insert(line.end(), args.begin(), args.end());
    return run(line);
  }

  Output run(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {program_};
    argv.insert(argv.end(), args.begin(), args.end());
    lumettest::CommandResult result = lumettest::run(argv);
    Output output{result.status, {}, result.out};
    // For "a\nb\n" the loop stores "a" (0 to 1) and "b" (2 to 3), then stops at 4, the size, so
    // the final newline adds no empty line. An empty line in the middle is kept.
    size_t start = 0;
    while (start < result.out.size()) {
      size_t end = result.out.find('\n', start);
      // A last line without a newline runs to the end of the text; start then passes the size and
      // the loop ends.
      if (end == std::string::npos) end = result.out.size();
      output.lines.push_back(result.out.substr(start, end - start));
      start = end + 1;
    }
    return output;
  }

  // The data of a successful check, or a failure line.
  nlohmann::json checkOf(const std::string& url, const std::string& language = "English") {
    Output output = runSigned({"--url", url, "--language", language});
    // The ASSERT macros need a function that returns void, so a wrong count is only recorded here.
    // With no line at all, at(0) below throws, which also fails the test.
    EXPECT_EQ(output.lines.size(), 2u) << output.out;
    nlohmann::json result = nlohmann::json::parse(output.lines.at(0), nullptr, false);
    // The default of 99 makes a result without a code fail instead of passing as 0.
    EXPECT_EQ(result.value("code", 99), 0) << output.out;
    return result.value("data", nlohmann::json());
  }

  std::string folder_;
  std::string program_;
  std::string signText_;
};

// "[trace] yyyy/mm/dd hh:mm:ss : <text>"
void expectTrace(const std::string& line, const std::string& text) {
  static const std::regex stamp(R"(\[trace\] \d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} : )");
  std::smatch match;
  // The search could match further along the line, so the position is checked as well. The suffix
  // is then everything after the stamp.
  ASSERT_TRUE(std::regex_search(line, match, stamp) && match.position(0) == 0) << line;
  EXPECT_EQ(match.suffix().str(), text);
}

std::string description(const std::string& version, const std::string& text, const std::string& url) {
  return "[VERSION]\nProduct Version = " + version + "\nDescription = " + text + "\nURL = " + url + "\n";
}

// The literal is split before "A" because a hex escape takes in every hex digit that follows:
// "\x80A" would be read as one escape.
TEST_F(LumetUpdate, NewerVersionGivesItsNumberEscapedDescriptionAndUrl) {
  DescriptionServer server;
  // U+65B0, U+1F600 (above U+FFFF), "A" and a byte that is not UTF-8.
  std::string url =
      server.serve("/update.ini", description("2.2.0", "\xe6\x96\xb0\xf0\x9f\x98\x80" "A\xff", "https://dl.example/x?a=1&b=2"));
  Output output = runSigned({"--url", url, "--language", "English"});
  EXPECT_EQ(output.status, 0);
  ASSERT_EQ(output.lines.size(), 2u) << output.out;
  // The description itself spells each character as a backslash, "u" and at least four hex digits,
  // so U+1F600 takes five and is not a surrogate pair. JSON then doubles that backslash. The "&"
  // in the URL is a plain JSON escape and has one backslash.
  EXPECT_EQ(output.lines[0],
            R"({"code":0,"data":{"newVersion":true,"versionNum":"2.2.0",)"
            R"("desc":"\\u65b0\\u1f600\\u0041\\ufffd","url":"https://dl.example/x?a=1\u0026b=2"},"message":""})");
  expectTrace(output.lines[1], "code(0)");
}

TEST_F(LumetUpdate, OnlyAGreaterRemoteVersionIsNew) {
  struct Case {
    const char* installed;
    const char* remote;
    bool newer;
  };
  const Case cases[] = {
      {"2.1.9", "2.2.0", true},   {"2.2", "2.2.0", false},     {"2.2.0.0", "2.2.0", false},
      {"2.3", "2.2.0", false},    {"2.9.9", "2.10.0", true},   {"1.0.0.123", "1.0.0.45", false},
      {"2.01", "R2.1", false},    {"2.1", "2.1.0.1", true},
  };
  DescriptionServer server;
  for (const Case& c : cases) {
    setInstalled(c.installed);
    std::string url = server.serve("/update.ini", description(c.remote, "notes", "https://dl.example/x"));
    nlohmann::json data = checkOf(url);
    // The default is the opposite of the expected value, so a missing key fails in both
    // directions.
    EXPECT_EQ(data.value("newVersion", !c.newer), c.newer) << c.installed << " -> " << c.remote;
    // The remote version is given back as written, "R2.1" included, even when it is not newer.
    EXPECT_EQ(data.value("versionNum", ""), c.remote);
  }
}

TEST_F(LumetUpdate, LanguageSectionsFallBackToVersion) {
  DescriptionServer server;
  std::string url = server.serve("/update.ini",
                                 "[VERSION]\n"
                                 "Product Version = 2.2.0\n"
                                 "Description = E\n"
                                 "URL = https://dl.example/en\n"
                                 "[CN]\n"
                                 "Description = C\n"
                                 "[EN]\n"
                                 "Product Version = 3.0\n"
                                 "Description = N\n"
                                 "URL = https://dl.example/en3\n");
  struct Case {
    const char* language;
    const char* version;
    const char* desc;
    const char* url;
  };
  // The fallback works key by key: [CN] has only a description, so its version and URL come from
  // [VERSION]. Each section's description is a different letter, which shows where it was taken
  // from.
  const Case cases[] = {
      {"Chinese", "2.2.0", "\\u0043", "https://dl.example/en"},  // only its description
      {"English", "3.0", "\\u004e", "https://dl.example/en3"},   // a section of its own
      {"French", "2.2.0", "\\u0045", "https://dl.example/en"},   // not in frameConfig.json
      {"Number", "2.2.0", "\\u0045", "https://dl.example/en"},   // not a text there
  };
  for (const Case& c : cases) {
    nlohmann::json data = checkOf(url, c.language);
    EXPECT_EQ(data.value("versionNum", ""), c.version) << c.language;
    EXPECT_EQ(data.value("desc", ""), c.desc) << c.language;
    EXPECT_EQ(data.value("url", ""), c.url) << c.language;
  }
}

TEST_F(LumetUpdate, QuotedValuesAreUnquotedAndACommentCutsTheDescription) {
  DescriptionServer server;
  std::string url = server.serve("/update.ini",
                                 "[VERSION]\n"
                                 "Product Version = \"2.5.0\"\n"
                                 "Description = \"\"Hi\"\" ; the rest is a comment\n"
                                 "URL = 'https://dl.example/q'\n");
  nlohmann::json data = checkOf(url);
  EXPECT_EQ(data.value("versionNum", ""), "2.5.0");
  // Both layers of quotes are gone, as are the comment and the space before it, leaving "H" (0x48)
  // and "i" (0x69).
  EXPECT_EQ(data.value("desc", ""), "\\u0048\\u0069");
  EXPECT_EQ(data.value("url", ""), "https://dl.example/q");
}

TEST_F(LumetUpdate, FailuresPrintTheEmptyDataAndTheirText) {
  DescriptionServer server;
  struct Case {
    std::string url;
    std::string message;
    std::string jsonMessage;  // as the line writes it, when it differs
  };
  // The pages are served while this array is built, so they are in place before the first run. A
  // description of empty quotes fails like a missing URL, and the unserved path fails the same way
  // because its 404 has no body to read.
  const Case cases[] = {
      {"", "url is empty", ""},
      {server.serve("/no-url.ini", "[VERSION]\nProduct Version = 2.2.0\nDescription = d\n"),
       "update file format is error", ""},
      {server.serve("/empty-quotes.ini", description("2.2.0", "\"\"", "https://dl.example/x")),
       "update file format is error", ""},
      // A 404 page is read as a description, never taken for a transport error.
      {server.serve("/gone.html", "<html>\n<body>Not Found</body>\n</html>\n", 404),
       "key-value delimiter not found: <html>", "key-value delimiter not found: \\u003chtml\\u003e"},
      {server.url("/not-served.ini"), "update file format is error", ""},
      {server.serve("/bad.ini", "[VERSION\n"), "unclosed section: [VERSION", ""},
  };
  for (const Case& c : cases) {
    Output output = runSigned({"--url", c.url, "--language", "English"});
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.lines.size(), 2u) << output.out;
    // The JSON line escapes "<" and ">", while the trace line below carries the message unescaped.
    EXPECT_EQ(output.lines[0], "{\"code\":-1,\"data\":" + std::string(kEmptyData) + ",\"message\":\"" +
                                   (c.jsonMessage.empty() ? c.message : c.jsonMessage) + "\"}");
    expectTrace(output.lines[1], c.message + " & code(-1)");
  }
}

TEST_F(LumetUpdate, UnreachableOrRefusedUrlsFailWithTheTransportError) {
  std::string local = folder_ + "/description.ini";
  lumettest::writeFile(local, description("9.0", "local", "https://dl.example/x"));
  std::string dead;
  {
    // The server is destroyed at the end of this block, which leaves a well-formed URL whose port
    // no longer has this listener.
    DescriptionServer closed;
    dead = closed.url("/update.ini");
  }
  // The local file exists and holds a valid, newer description, so its failure comes from the
  // "file" scheme and not from its content.
  for (const std::string& url : {dead, "file://" + local}) {
    Output output = runSigned({"--url", url, "--language", "English"});
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.lines.size(), 2u) << output.out;
    nlohmann::json result = nlohmann::json::parse(output.lines[0], nullptr, false);
    EXPECT_EQ(result.value("code", 0), -1) << output.lines[0];
    EXPECT_EQ(result.value("data", nlohmann::json()), nlohmann::json::parse(kEmptyData));
    std::string message = result.value("message", "");
    // rfind from position 0 can match only at the start. The rest of the message is the
    // transport's own wording and is left open.
    EXPECT_EQ(message.rfind("Get \"" + url + "\": ", 0), 0u) << message;
    expectTrace(output.lines[1], message + " & code(-1)");
  }
}

TEST_F(LumetUpdate, AReplyOverOneMebibyteFailsTheCheck) {
  const std::string notes = description("2.2.0", "notes", "https://dl.example/x");
  // 64 MiB of one character shrinks to well under the limit in gzip form, so this reply fails only
  // if the limit applies to the unpacked size.
  const std::string bomb = lumettest::gzipped(notes + std::string(64u << 20, '#'));
  lumettest::LoopbackServer server([&](httplib::Server& routes) {
    routes.Get("/large.ini", [&](const httplib::Request&, httplib::Response& response) {
      // The filler alone is exactly 1048576 bytes, so the description in front of it takes the
      // body over the limit.
      response.set_content(notes + std::string(1u << 20, '#'), "application/octet-stream");
    });
    routes.Get("/bomb.ini", [&](const httplib::Request&, httplib::Response& response) {
      response.set_header("Content-Encoding", "gzip");
      response.set_content(bomb, "application/octet-stream");
    });
  });
  for (const std::string& url : {server.url("/large.ini"), server.url("/bomb.ini")}) {
    Output output = runSigned({"--url", url, "--language", "English"});
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.lines.size(), 2u) << output.out;
    std::string message = "Get \"" + url + "\": the reply is larger than 1048576 bytes";
    nlohmann::json result = nlohmann::json::parse(output.lines[0], nullptr, false);
    // Compared as parsed JSON, so neither key order nor escaping matters here.
    EXPECT_EQ(result, nlohmann::json({{"code", -1}, {"data", nlohmann::json::parse(kEmptyData)}, {"message", message}}));
    expectTrace(output.lines[1], message + " & code(-1)");
  }
}

TEST_F(LumetUpdate, AWrongOrMissingSignActsOnNothing) {
  DescriptionServer server;
  std::string url = server.serve("/update.ini", description("2.2.0", "d", "https://dl.example/x"));
  std::vector<std::string> args = {"--url", url, "--language", "English"};
  std::string sign = app_secret::commandSign(args, signText_);
  // In turn: no sign at all, a sign of zeros, a sign made for another URL, a signed line with an
  // argument added, and a sign that does not stand in front of the other arguments.
  const std::vector<std::string> lines[] = {
      args,
      {"-timestamp", "1700000000", "-sign", std::string(32, '0'), "--url", url, "--language", "English"},
      {"-timestamp", "1700000000", "-sign", sign, "--url", server.url("/other.ini"), "--language", "English"},
      {"-timestamp", "1700000000", "-sign", sign, "--url", url, "--language", "English", "extra"},
      {"-timestamp", "1700000000", "--url", url, "-sign", sign, "--language", "English"},
  };
  for (const std::vector<std::string>& line : lines) {
    Output output = run(line);
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.lines.size(), 2u) << output.out;
    EXPECT_EQ(output.lines[0],
              "{\"code\":-1,\"data\":" + std::string(kEmptyData) + ",\"message\":\"sign check failed\"}");
    expectTrace(output.lines[1], "sign check failed & code(-1)");
  }
  // Refusal comes before any fetch: the served page was never asked for.
  EXPECT_EQ(server.requests(), 0);

  // Flags with one dash or two, signed as they were given.
  Output accepted = runSigned({"-url", url, "-language", "English"});
  ASSERT_EQ(accepted.lines.size(), 2u) << accepted.out;
  EXPECT_EQ(nlohmann::json::parse(accepted.lines[0]).value("code", -1), 0) << accepted.out;
  EXPECT_EQ(server.requests(), 1);
}

// Only the GUI signs, with the secrets it made: a line checked on an account
// that has none is refused and makes none.
TEST_F(LumetUpdate, ARefusedRunOnAFreshAccountWritesNoSecrets) {
  const std::string dataHome = lumettest::makeTempDir("fresh");
  const std::string saved = std::getenv("XDG_DATA_HOME");
  // The program inherits this variable from the test process. SetUp has already loaded the sign
  // text from the usual place, so only the runs below see the empty folder.
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  const std::vector<std::string> lines[] = {
      {"--url", "http://127.0.0.1:1/update.ini", "--language", "English"},
      {"-timestamp", "1700000000", "-sign", std::string(32, '0'), "--url", "http://127.0.0.1:1/update.ini"},
  };
  for (const std::vector<std::string>& line : lines) {
    Output output = run(line);
    ASSERT_EQ(output.lines.size(), 2u) << output.out;
    EXPECT_EQ(nlohmann::json::parse(output.lines[0], nullptr, false).value("message", ""), "sign check failed");
  }
  setenv("XDG_DATA_HOME", saved.c_str(), 1);
  // The folder was new, so a single file or subfolder left by either run would show here.
  EXPECT_TRUE(std::filesystem::is_empty(dataHome));
}

TEST_F(LumetUpdate, RefusedArgumentsAndHelpPrintNoResultLine) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // An unknown flag and a flag without its value exit with 2, help with 0. The lines are signed,
  // so the outcome is not a failed sign check.
  const Case cases[] = {
      {{"--bogus", "x"}, 2},
      {{"--url"}, 2},
      {{"-h"}, 0},
      {{"--help"}, 0},
  };
  for (const Case& c : cases) {
    Output output = runSigned(c.args);
    EXPECT_EQ(output.status, c.status) << c.args[0];
    // The whole output is compared, so even a trace line would fail this.
    EXPECT_EQ(output.out, "") << c.args[0];
  }
}

TEST_F(LumetUpdate, WithoutFrameConfigEveryVersionAboveZeroIsNew) {
  // Without this file "English" maps to no section, so the [EN] values below must be passed over
  // in favour of [VERSION].
  ASSERT_EQ(unlink((folder_ + "/frameConfig.json").c_str()), 0);
  DescriptionServer server;
  std::string url = server.serve("/update.ini",
                                 description("2.1.9", "v", "https://dl.example/v") +
                                     "[EN]\nProduct Version = 9.9\nDescription = e\nURL = https://dl.example/e\n");
  nlohmann::json data = checkOf(url, "English");
  EXPECT_EQ(data.value("versionNum", ""), "2.1.9");
  // The installed version is also 2.1.9, which would not count as newer if it were compared. True
  // here shows that the installed version plays no part without the file.
  EXPECT_EQ(data.value("newVersion", false), true);
  EXPECT_EQ(data.value("url", ""), "https://dl.example/v");
}

}  // namespace
