/*
 * Checks the one-line JSON messages the service prints to standard output and writes to its log.
 * The line functions only build the text, while the result functions print and log it. Lines are
 * compared as exact text, because key order, escaping and the spelling of the route key are part
 * of what is checked.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <thread>

#include "service/global/consoleresult.h"
#include "service/global/global.h"
#include "service/global/jsonencode.h"
#include "service/global/result.h"
#include "support/testsupport.h"

namespace {

// The log file is named after the local date, in the form /2000-01-31.log, below the configured
// log folder.
std::string todaysLog() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[32];
  std::strftime(name, sizeof(name), "/%Y-%m-%d.log", &local);
  return lumettest::readFile(global::NuvexConfig().Zap.Director + name);
}

TEST(EventLine, KeysComeInTheirOrderWithBothRouteSpellings) {
  nlohmann::json data = {{"url", "http://127.0.0.1:54321"}};
  EXPECT_EQ(console_response::v2::line({0, "Success", "service", data}),
            R"({"code":0,"message":"Success","route_name":"service","data":{"url":"http://127.0.0.1:54321"}})");
  // Data that is null is written as an empty object.
  EXPECT_EQ(console_response::line({-2, "Sign failed", "sign", nullptr}),
            R"({"code":-2,"message":"Sign failed","routeName":"sign","data":{}})");
  EXPECT_EQ(response::line({0, "Success", nullptr}), R"({"code":0,"message":"Success","data":{}})");
}

TEST(EventLine, DataMapsAreSortedRecordsKeepFieldOrder) {
  // This JSON type sorts its keys, so uuid, percent, file comes out as file, percent, uuid. The
  // ordered type used further down keeps the order of insertion.
  nlohmann::json map = {{"uuid", "u1"}, {"percent", "12.50"}, {"file", "a&b.mp4"}};
  EXPECT_EQ(console_response::v2::line({0, "Success", "convert_process", map}),
            R"({"code":0,"message":"Success","route_name":"convert_process",)"
            R"("data":{"file":"a\u0026b.mp4","percent":"12.50","uuid":"u1"}})");
  nlohmann::ordered_json record;
  record["uuid"] = "u1";
  // A plain conversion to double would print 29.969999313354492. The helper keeps the short form
  // of the float.
  record["frame_rate"] = global::jsonFloat32(29.97f);
  // A null inside the data stays null, unlike data that is null as a whole.
  record["list"] = nullptr;
  EXPECT_EQ(console_response::line({3001, "File not found", "gif", record}),
            R"({"code":3001,"message":"File not found","routeName":"gif",)"
            R"("data":{"uuid":"u1","frame_rate":29.97,"list":null}})");
}

TEST(EventLine, PrintedWholeAndLoggedByCode) {
  global::NuvexZap();  // announces its new log folder on standard output
  // Capture begins after the logger is set up, or its announcement would end up in the text
  // compared below.
  testing::internal::CaptureStdout();
  console_response::v2::result({0, "Success", "service_quit", nullptr});
  console_response::result({4001, "Task not running", "compression", nlohmann::json{{"id", "c<1>"}}});
  response::result({-1, "Parameter is missing", nullptr});
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "{\"code\":0,\"message\":\"Success\",\"route_name\":\"service_quit\",\"data\":{}}\n"
            "{\"code\":4001,\"message\":\"Task not running\",\"routeName\":\"compression\","
            "\"data\":{\"id\":\"c\\u003c1\\u003e\"}}\n"
            "{\"code\":-1,\"message\":\"Parameter is missing\",\"data\":{}}\n");
  std::string log = todaysLog();
  EXPECT_NE(log.find("\tinfo\t"), std::string::npos) << log;
  EXPECT_NE(log.find("{\"code\":0,\"message\":\"Success\",\"route_name\":\"service_quit\",\"data\":{}}\n"),
            std::string::npos)
      << log;
  // Code 0 is logged as info, 4001 and -1 as warnings. Each search starts from the first warning,
  // so the 4001 line must follow it and a second warning must come later still.
  size_t warn = log.find("\twarn\t");
  ASSERT_NE(warn, std::string::npos) << log;
  EXPECT_NE(log.find("{\"code\":4001,", warn), std::string::npos) << log;
  EXPECT_NE(log.find("\twarn\t", warn + 1), std::string::npos) << "the -1 result line is a warning too\n" << log;
}

TEST(EventLine, LinesOfManyThreadsNeverInterleave) {
  constexpr int kThreads = 8;
  constexpr int kLines = 50;
  // A long payload makes it likelier that a line written in pieces would be cut by another thread.
  std::string big(5000, 'x');
  global::NuvexZap();
  testing::internal::CaptureStdout();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value because the loop goes on changing it. The payload can
    // be shared by reference, since the threads are joined before it goes away.
    threads.emplace_back([t, &big] {
      for (int i = 0; i < kLines; ++i) console_response::v2::result({0, "Success", "t" + std::to_string(t), big});
    });
  }
  for (auto& thread : threads) thread.join();
  std::string out = testing::internal::GetCapturedStdout();
  std::string expectedTail = ",\"data\":\"" + big + "\"}";
  size_t lines = 0;
  // Each line must have the right beginning and the complete payload at its end, so text from
  // another thread or a missing part fails one of the checks.
  for (size_t start = 0; start < out.size();) {
    size_t end = out.find('\n', start);
    // Needed for the loop to end as well: npos + 1 wraps to 0 and would start the scan again.
    ASSERT_NE(end, std::string::npos);
    std::string line = out.substr(start, end - start);
    ASSERT_EQ(line.rfind("{\"code\":0,\"message\":\"Success\",\"route_name\":\"t", 0), 0u);
    ASSERT_EQ(line.substr(line.size() - expectedTail.size()), expectedTail);
    ++lines;
    start = end + 1;
  }
  // 8 threads with 50 lines each make 400, so no line may be lost.
  EXPECT_EQ(lines, static_cast<size_t>(kThreads * kLines));
}

}  // namespace
