/*
 * Exercises the update helpers of brindle: version comparison, INI and JSON reading, paths and
 * files, result logging and fetching over HTTP. The groups do not depend on each other; files go
 * to temporary folders and web replies come from a LoopbackServer started inside the test. Several
 * helpers hand back an error text beside their result, so both are checked, and a refused reply
 * must also leave the body empty. In the log tests an outcome and its values go into CodePrint,
 * and a JSON result line and a trace line come out through the callback of a Log.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <regex>

#include "support/testsupport.h"
#include "update/loopbackserver.h"
#include "update/brindle/error/error.h"
#include "update/brindle/log/log.h"
#include "update/brindle/utils/files.h"
#include "update/brindle/utils/inifile.h"
#include "update/brindle/utils/jsonconfig.h"
#include "update/brindle/utils/netcontent.h"
#include "update/brindle/utils/paths.h"
#include "update/brindle/utils/version.h"

namespace {

using brindle::utils::CmpVersion;
using brindle::utils::IniFile;
using brindle::utils::VersionSplit;

// Runs of digits are compared as numbers from left to right, and other characters only separate
// them: "2.10.0" is above "2.9.9" because 10 is above 9 in the second place. A place that one side
// lacks counts as 0, so "2.1.0" equals "2.1", and "abc", which has no digits, equals "0".
TEST(BrindleVersion, CmpVersionComparesNumberByNumber) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  const Case cases[] = {
      {"2.1.0", "2.1", 0},
      {"2.10.0", "2.9.9", 1},
      {"R2.01", "2.1", 0},
      {"1.0.0.123", "1.0.0.45", 1},
      {"abc", "0", 0},
      {"abc", "1.0", -1},
      {"", "", 0},
      {"2.2.0", "2.1.9", 1},
      {"2.2.0", "2.2.0.0", 0},
      {"2.2.0", "2.2.0.1", -1},
      {"007.000", "7", 0},
      {"1.2", "1.10", -1},
      {"v3 build 0012", "3.12", 0},
      // Far beyond 64 bits: compared by digits, never converted.
      {"99999999999999999999.1", "99999999999999999998.9", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CmpVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    // Swapping the sides must flip the sign, and equal versions stay 0.
    EXPECT_EQ(CmpVersion(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
  }
}

// A run of zeros shrinks to a single "0" instead of vanishing, as "000" does at the end of the
// second text. If it vanished, the numbers after it would move up a place and be compared with the
// wrong ones.
TEST(BrindleVersion, VersionSplitKeepsDigitRunsWithoutLeadingZeros) {
  EXPECT_EQ(VersionSplit("10.004.0"), (std::vector<std::string>{"10", "4", "0"}));
  EXPECT_EQ(VersionSplit("v1-beta002_000"), (std::vector<std::string>{"1", "2", "0"}));
  EXPECT_EQ(VersionSplit("no digits"), std::vector<std::string>{});
}

// The leading bytes are the UTF-8 byte order mark; left in place, it would keep the first line
// from being seen as a comment. Order matters as well: the second dup replaces the first, and
// multi and cont run on into the line after them.
const char kIniText[] =
    "\xef\xbb\xbf; a comment\n"
    "# another comment\n"
    "top = before any section\n"
    "[Main]\n"
    "plain = value\n"
    "colon: with colon\n"
    "  spaced   =   padded value   \r\n"
    "cut = kept ; dropped\n"
    "hash = kept # dropped\n"
    "double = \"quoted\"\n"
    "single = 'quoted'\n"
    "inner = \"a\"b\"\n"
    "triple = \"\"\"keeps ; and # and \"quotes\" \"\"\"\n"
    "back = `keeps ; too`\n"
    "multi = \"\"\"first\n"
    "second; line\"\"\"\n"
    "cont = one \\\n"
    "   two\n"
    "url = http://a/b?c=d=e\n"
    "dup = 1\n"
    "dup = 2\n"
    "CaseKey = x\n"
    "[ Spaced ]\n"
    "k = v\n";

TEST(BrindleIni, ReadsValuesByTheTextRules) {
  std::string error;
  IniFile file = IniFile::Load(kIniText, false, error);
  ASSERT_EQ(error, "");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  // The section "" holds keys written before the first header, and a name that is not found gives
  // "". The line for inner keeps its outer quotes because another quote stands between them. For
  // cont, the closing backslash joins the next line without its indent, giving "one two". The url
  // is cut at its first delimiter only, so the later : and = stay in the value.
  const Case cases[] = {
      {"", "top", "before any section"},
      {"Main", "plain", "value"},
      {"Main", "colon", "with colon"},
      {"Main", "spaced", "padded value"},
      {"Main", "cut", "kept"},
      {"Main", "hash", "kept"},
      {"Main", "double", "quoted"},
      {"Main", "single", "quoted"},
      {"Main", "inner", "\"a\"b\""},
      {"Main", "triple", "keeps ; and # and \"quotes\" "},
      {"Main", "back", "keeps ; too"},
      {"Main", "multi", "first\nsecond; line"},
      {"Main", "cont", "one two"},
      {"Main", "url", "http://a/b?c=d=e"},
      {"Main", "dup", "2"},
      {"Main", "CaseKey", "x"},
      {"Spaced", "k", "v"},
      // Names are case-sensitive unless the loader asks otherwise.
      {"Main", "casekey", ""},
      {"main", "plain", ""},
      {"Main", "missing", ""},
      {"Missing", "plain", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file.value(c.section, c.key), c.expected) << c.section << "." << c.key;
  }

  // With true, case is ignored for sections and keys alike, whichever way the file or the caller
  // writes them.
  IniFile insensitive = IniFile::Load(kIniText, true, error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(insensitive.value("MAIN", "casekey"), "x");
  EXPECT_EQ(insensitive.value("spaced", "K"), "v");
}

TEST(BrindleIni, RefusesMalformedTextWithTheReason) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The message quotes the offending line, so an HTML page sent in place of an INI file is
  // recognisable from its first line, which has neither = nor :. The unclosed value is quoted from
  // just after its =, blank included, hence the two spaces in the last message.
  const Case cases[] = {
      {"[Main\nk = v\n", "unclosed section: [Main"},
      {"[Main]\njust words\n", "key-value delimiter not found: just words"},
      {"<html><body>Not Found</body></html>\n", "key-value delimiter not found: <html><body>Not Found</body></html>"},
      {"[Main]\n= v\n", "empty key name: = v"},
      {"[ ]\n", "empty section name: [ ]"},
      {"[Main]\nk = \"\"\"never closed\nmore\n", "missing closing quote of the value:  \"\"\"never closed"},
  };
  for (const Case& c : cases) {
    std::string error;
    IniFile::Load(c.text, false, error);
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(BrindleIni, ParseIniStringFallsBackOnlyWhenTheFileCannotBeLoaded) {
  std::string folder = lumettest::makeTempDir("ini");
  std::string good = folder + "/installConfig.ini";
  lumettest::writeFile(good, "[Version]\nVersionNum = 2.1.9\n");
  std::string bad = folder + "/broken.ini";
  lumettest::writeFile(bad, "[Version\n");
  using brindle::utils::ParseIniString;
  // The key comes first and the section third, the reverse of IniFile::value, and case is ignored:
  // "versionnum" in "VERSION" finds VersionNum.
  EXPECT_EQ(ParseIniString("versionnum", "dflt", "VERSION", good), "2.1.9");
  // Once the file loads, a missing key or section gives "" and not the default, so a caller has to
  // expect an empty string too.
  EXPECT_EQ(ParseIniString("PkgBase", "dflt", "Version", good), "");
  EXPECT_EQ(ParseIniString("VersionNum", "dflt", "Other", good), "");
  EXPECT_EQ(ParseIniString("VersionNum", "dflt", "Version", folder + "/missing.ini"), "dflt");
  EXPECT_EQ(ParseIniString("VersionNum", "dflt", "Version", bad), "dflt");
}

TEST(BrindleJson, ConfigValueFileFollowsTheKeyPath) {
  std::string folder = lumettest::makeTempDir("json");
  std::string path = folder + "/frameConfig.json";
  lumettest::writeFile(path, R"({"lumetupdate":{"languageToIniSession":{"Chinese":"CN"}},"n":[1]})");
  lumettest::writeFile(folder + "/broken.json", "{\"a\":");
  using brindle::utils::ConfigValueFile;
  nlohmann::json whole = nlohmann::json::parse(lumettest::readFile(path));
  // An empty key path and a path of one empty name both stand for the whole document.
  EXPECT_EQ(ConfigValueFile(path, {}), whole);
  EXPECT_EQ(ConfigValueFile(path, {""}), whole);
  EXPECT_EQ(ConfigValueFile(path, {"lumetupdate", "languageToIniSession", "Chinese"}), "CN");
  EXPECT_TRUE(ConfigValueFile(path, {"lumetupdate", "languageToIniSession", "French"}).is_null());
  // Steps go by object key only, so "0" does not pick the first element of the array n.
  EXPECT_TRUE(ConfigValueFile(path, {"n", "0"}).is_null());
  // A file that is missing or does not parse gives an empty object, while a path that leads
  // nowhere in a good file gives null, so the two can be told apart.
  EXPECT_EQ(ConfigValueFile(folder + "/missing.json", {"lumetupdate"}), nlohmann::json::object());
  EXPECT_EQ(ConfigValueFile(folder + "/broken.json", {"a"}), nlohmann::json::object());
}

TEST(BrindlePaths, AbsolutePathsJoinAndFoldersAreMade) {
  using brindle::utils::AbsJoinPath;
  using brindle::utils::AbsParent;
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
  // A ".." takes back the part before it: /a/b, c and ../d make /a/b/d. A relative first part is
  // put under the working directory, as the next check shows.
  EXPECT_EQ(AbsJoinPath({"/a/b", "c", "../d"}), "/a/b/d");
  EXPECT_EQ(AbsJoinPath({"rel", "x.ini"}), std::string(cwd) + "/rel/x.ini");
  // A colon is an ordinary character in a path here, not the mark of a drive.
  EXPECT_EQ(AbsJoinPath({"/a:", "b"}), "/a:/b");
  // An empty path stays empty instead of turning into the working directory.
  EXPECT_EQ(AbsParent(""), "");
  EXPECT_EQ(AbsParent("/a/b/c.txt"), "/a/b");
  EXPECT_EQ(AbsParent("rel/c.txt"), std::string(cwd) + "/rel");

  std::string path = lumettest::makeTempDir("append") + "/deep/er/log.txt";
  // The first round has to create the folders deep and er; the second has to add to the file,
  // since truncating it would lose "one".
  for (const char* text : {"one\n", "two\n"}) {
    brindle::utils::OpenedFile opened = brindle::utils::OpenApptendFile(path);
    ASSERT_EQ(opened.error, "");
    ASSERT_TRUE(opened.file.writeAll(text));
  }
  EXPECT_EQ(lumettest::readFile(path), "one\ntwo\n");
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // The process's umask may clear bits, so the test asks only that none outside 0644 is set: 0600
  // would pass, 0664 would not.
  EXPECT_EQ(status.st_mode & 0777 & ~0644u, 0u);
  EXPECT_NE(brindle::utils::ReadFileAll(path + ".missing").error, "");
}

// Lines a logger wrote, captured in place of standard output.
struct CapturedLog {
  std::vector<std::string> lines;
  // The callback holds this, so a CapturedLog has to stay where it was made; a copy would go on
  // adding lines to the first object.
  brindle::log::Log log{[this](const std::string& line) { lines.push_back(line); }};
};

const std::regex kStamp(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2})");

// The trace line without its date and time.
std::string traceText(const std::string& line) {
  std::smatch match;
  // The stamp has to start at position 8, the length of "[trace] "; found further on, it would
  // have other text before it.
  if (line.rfind("[trace] ", 0) != 0 || !std::regex_search(line, match, kStamp) || match.position(0) != 8) {
    // A malformed line comes back inside a marker, so the caller's comparison fails and shows the
    // line.
    return "<not a trace line: " + line + ">";
  }
  std::string rest = match.suffix();
  return rest.rfind(" : ", 0) == 0 ? rest.substr(3) : "<no colon: " + line + ">";
}

TEST(BrindleLog, CodePrintWritesTheResultLineAndTheTraceLine) {
  // Registered codes are not tied to a Log, so this entry serves each case below. Code 7 has to
  // stay unregistered for its case to give "Unknow".
  brindle::error::RegisterCode(5, "file missing");
  nlohmann::ordered_json record = {{"newVersion", false}, {"versionNum", "1.0"}};
  brindle::error::Error moduleError(3, "bad <input>", {{"check.cpp", "checkUpdate", 42}});
  brindle::error::Error bareError(3, "", {{"check.cpp", "checkUpdate", 42}});
  // The stack appears in the trace line only; the JSON result line leaves it out.
  const std::string stack = R"(stack([{"file":"check.cpp","name":"checkUpdate","line":42}]))";
  struct Case {
    brindle::log::Outcome outcome;
    // Values that go into the message are set apart by a blank only where neither neighbour is a
    // string: [1], "at", 1, 2 become "[1]at1 2". The " | " appears only if the outcome has a
    // message of its own.
    std::vector<nlohmann::ordered_json> values;
    std::string line;
    std::string trace;
  };
  // No outcome gives code 0, a PlainError or a loose JSON value gives -1, and a number or an Error
  // brings its own code. The result line escapes < and > while the trace line shows them as they
  // are. An empty message drops the " & " from the trace as well.
  const Case cases[] = {
      {std::monostate(), {record}, R"({"code":0,"data":{"newVersion":false,"versionNum":"1.0"},"message":""})",
       "code(0)"},
      {brindle::log::PlainError{"url is empty"}, {record},
       R"({"code":-1,"data":{"newVersion":false,"versionNum":"1.0"},"message":"url is empty"})",
       "url is empty & code(-1)"},
      {0, {}, R"({"code":0,"data":"","message":"Successed"})", "Successed & code(0)"},
      {7, {}, R"({"code":7,"data":"","message":"Unknow"})", "Unknow & code(7)"},
      {5, {}, R"({"code":5,"data":"","message":"file missing"})", "file missing & code(5)"},
      {moduleError, {}, R"({"code":3,"data":"","message":"bad \u003cinput\u003e"})",
       "bad <input> & code(3)," + stack},
      {bareError, {}, R"({"code":3,"data":"","message":""})", "code(3)," + stack},
      {nlohmann::ordered_json(12.5), {}, R"({"code":-1,"data":"","message":"12.5"})", "12.5 & code(-1)"},
      // The last array or object is the data; the rest follow the message.
      {brindle::log::PlainError{"failed"}, {nlohmann::ordered_json::array({1}), "at", 1, 2, record},
       R"({"code":-1,"data":{"newVersion":false,"versionNum":"1.0"},"message":"failed | [1]at1 2"})",
       "failed | [1]at1 2 & code(-1)"},
      {std::monostate(), {"only text"}, R"({"code":0,"data":"","message":"only text"})", "only text & code(0)"},
  };
  for (const Case& c : cases) {
    CapturedLog captured;
    brindle::log::CodePrint(captured.log, c.outcome, c.values);
    // The checks below index both lines, so the test has to stop here if either is missing.
    ASSERT_EQ(captured.lines.size(), 2u) << c.line;
    EXPECT_EQ(captured.lines[0], c.line);
    EXPECT_EQ(traceText(captured.lines[1]), c.trace) << captured.lines[1];
  }
}

TEST(BrindleLog, LevelsAndTheLogFile) {
  std::string path = lumettest::makeTempDir("log") + "/logs/update.log";
  // The logs folder does not exist yet, so the logger has to create it before the file.
  brindle::log::Log fileLog = brindle::log::newLoger(path);
  fileLog.Output(brindle::log::kLevelTrace, "to the file");
  std::string written = lumettest::readFile(path);
  // The whole file has to match, which allows one line only, ended by a line break; the callback
  // of a Log gets its lines without one.
  EXPECT_TRUE(std::regex_match(written, std::regex(R"(\[trace\] \d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} : to the file\n)")))
      << written;

  CapturedLog captured;
  captured.log.Output(brindle::log::kLevelPrint, "bare");
  captured.log.Output(brindle::log::kLevelDebug, "dbg");
  // Level 3 gets the time but no tag, while kLevelPrint gets neither.
  captured.log.Output(3, "plain");
  ASSERT_EQ(captured.lines.size(), 3u);
  EXPECT_EQ(captured.lines[0], "bare");
  EXPECT_TRUE(std::regex_match(captured.lines[1], std::regex(R"(\[debug\] \d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} : dbg)")))
      << captured.lines[1];
  EXPECT_TRUE(std::regex_match(captured.lines[2], std::regex(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} : plain)")))
      << captured.lines[2];

  // A folder in the way of the file: the logger says so and keeps to
  // standard output.
  std::string blocked = lumettest::makeTempDir("log");
  // Capturing starts before the logger is made because the notice of the failure is printed during
  // newLoger.
  testing::internal::CaptureStdout();
  brindle::log::Log fallback = brindle::log::newLoger(blocked);
  fallback.Output(brindle::log::kLevelTrace, "still here");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("Log create fail:open " + blocked + ": ", 0), 0u) << out;
  EXPECT_NE(out.find(" : still here\n"), std::string::npos) << out;
}

TEST(BrindleNet, GetNetContentReturnsTheBodyWhateverTheStatus) {
  lumettest::LoopbackServer loopback([](httplib::Server& server) {
    server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("<html>no such page</html>", "text/html");
    });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/target"); });
    server.Get("/target", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("[VERSION]\n", "text/plain");
    });
  });
  // The error stands for a failed transfer, not for the HTTP status: a 404 page arrives as an
  // ordinary body, so the caller has to judge the content itself. Redirects are followed, and
  // /moved yields the body of /target.
  brindle::utils::NetContent missing = brindle::utils::GetNetContent(loopback.url("/missing"));
  EXPECT_EQ(missing.error, "");
  EXPECT_EQ(missing.body, "<html>no such page</html>");
  brindle::utils::NetContent moved = brindle::utils::GetNetContent(loopback.url("/moved"));
  EXPECT_EQ(moved.error, "");
  EXPECT_EQ(moved.body, "[VERSION]\n");
}

// An update description is small: a reply over 1 MiB fails, whether it says
// its size, streams without one, or only grows that large once decompressed.
TEST(BrindleNet, GetNetContentRefusesRepliesOverOneMebibyte) {
  const size_t limit = brindle::utils::kMaxNetContentBytes;
  // The refusal text expected below spells the limit out as 1048576, so a changed limit should
  // stop the test here first.
  ASSERT_EQ(limit, 1u << 20);
  const std::string description = "[VERSION]\nProduct Version = 2.2.0\n";
  // Padded to the limit to the byte, this is the largest reply still accepted; /over sends one
  // byte more.
  const std::string exact = description + std::string(limit - description.size(), '#');
  // 64 MiB of zeros pack into far less than the limit, so counting only the bytes received would
  // let this reply through. The assertion after it makes sure of that.
  const std::string bomb = lumettest::gzipped(std::string(64u << 20, '\0'));  // about 64 KB
  ASSERT_LT(bomb.size(), limit);
  // The handlers refer to description, exact and bomb, which are declared before the server and so
  // outlive it.
  lumettest::LoopbackServer loopback([&](httplib::Server& server) {
    server.Get("/exact", [&](const httplib::Request&, httplib::Response& response) {
      response.set_content(exact, "text/plain");
    });
    server.Get("/over", [&](const httplib::Request&, httplib::Response& response) {
      response.set_content(exact + "#", "text/plain");
    });
    server.Get("/streamed", [](const httplib::Request&, httplib::Response& response) {
      // A chunked reply states no length, so its size shows only as blocks arrive: 64 KiB at a
      // time, up to 64 MiB. The result of write is passed back so that sending ends once the
      // client stops reading.
      response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= 64u << 20) {
          sink.done();
          return true;
        }
        std::string block(64 << 10, '#');
        return sink.write(block.data(), block.size());
      });
    });
    server.Get("/small.gz", [&](const httplib::Request&, httplib::Response& response) {
      response.set_header("Content-Encoding", "gzip");
      response.set_content(lumettest::gzipped(description), "application/octet-stream");
    });
    server.Get("/bomb.gz", [&](const httplib::Request&, httplib::Response& response) {
      response.set_header("Content-Encoding", "gzip");
      response.set_content(bomb, "application/octet-stream");
    });
  });
  struct Case {
    const char* path;
    std::string body;  // "" when refused
  };
  const Case cases[] = {
      {"/exact", exact}, {"/small.gz", description}, {"/over", ""}, {"/streamed", ""}, {"/bomb.gz", ""},
  };
  for (const Case& c : cases) {
    std::string url = loopback.url(c.path);
    brindle::utils::NetContent content = brindle::utils::GetNetContent(url);
    if (c.body.empty()) {
      EXPECT_EQ(content.error, "Get \"" + url + "\": the reply is larger than 1048576 bytes");
      // The part received before the limit was passed must not be handed out.
      EXPECT_EQ(content.body, "") << c.path;
    } else {
      EXPECT_EQ(content.error, "") << c.path;
      // Comparing inside EXPECT_TRUE keeps a failure from printing up to 1 MiB of text; the sizes
      // are enough.
      EXPECT_TRUE(content.body == c.body) << c.path << ": " << content.body.size() << " bytes";
    }
  }
}

TEST(BrindleNet, GetNetContentFailsOnTransportErrorsAndOtherSchemes) {
  std::string local = lumettest::makeTempDir("net") + "/description.ini";
  lumettest::writeFile(local, "[VERSION]\n");
  std::string deadUrl;
  {
    // The server goes out of scope with this block, which leaves an address where nothing should
    // answer.
    lumettest::LoopbackServer closed([](httplib::Server&) {});
    deadUrl = closed.url("/update.ini");
  }
  // The local file does exist, so its error shows that the file scheme is refused, not that the
  // file was not found.
  for (const std::string& url : {deadUrl, "file://" + local, std::string("ftp://127.0.0.1/x")}) {
    brindle::utils::NetContent content = brindle::utils::GetNetContent(url);
    EXPECT_EQ(content.error.rfind("Get \"" + url + "\": ", 0), 0u) << content.error;
    EXPECT_EQ(content.body, "") << url;
  }
}

}  // namespace
