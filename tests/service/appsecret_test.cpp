/*
 * Checks how requests and command lines are signed and how those signatures are verified. The
 * parameters of a request become one sorted text, which is hashed together with key, timestamp and
 * secret; verification repeats this and also compares the timestamp with the current time it is
 * given. Most cases use fixed values so that the expected hashes stay constant, whereas the filter
 * test takes the configured key and secret and the real clock. Command lines have their own
 * signature over the arguments that follow the sign value.
 */
#include <gtest/gtest.h>

#include "service/app/app_secret/appsecret.h"
#include "service/app/appmiddleware/appsignmiddleware.h"
#include "service/global/global.h"

namespace {

using Params = std::multimap<std::string, std::string>;

// Handed to VerifySign as the current time, so the age cases do not depend on the real clock.
constexpr int64_t kNow = 1700000000;
const std::string kKey = "k1";
const std::string kSecret = "S";

TEST(RequestSign, ParameterTextSortsNamesAndValues) {
  struct Case {
    Params params;
    std::string text;
  };
  // Names sort by byte value, so "B" comes before "a". A multimap keeps equal names in insertion
  // order, so y and x under one name come out as x, y only if the values are sorted too. Nothing
  // is escaped: the value "x y&z" goes into the text unchanged.
  const Case cases[] = {
      {{}, ""},
      {{{"b", "2"}, {"a", "1"}}, "a=1&b=2"},
      {{{"name", "y"}, {"name", "x"}}, "name=x&name=y"},
      {{{"z", ""}, {"a", "x y&z"}}, "a=x y&z&z="},
      {{{"B", "1"}, {"a", "1"}}, "B=1&a=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(app_secret::getEncryptStr(c.params), c.text);
}

TEST(RequestSign, SignatureCoversParametersKeyAndTimestamp) {
  // Independent MD5 values of "S" + text + "S".
  EXPECT_EQ(app_secret::requestSign({}, "1700000000", kKey, kSecret), "3ce3f5fe153ae630c1ff465a733e6637");
  EXPECT_EQ(app_secret::requestSign({{"b", "2"}, {"a", "1"}}, "1700000000", kKey, kSecret),
            "fa4a192863761d8fef49e078c055d55f");
}

TEST(RequestSign, CheckAcceptsAndRefuses) {
  const Params params = {{"uuid", "abc"}, {"files", "<&>"}};
  // Signs each request for its own timestamp, so the age cases pass or fail by age alone and not
  // by a signature that no longer fits.
  auto request = [&](int64_t timestamp) {
    std::string text = std::to_string(timestamp);
    return app_secret::SignRequest{app_secret::requestSign(params, text, kKey, kSecret), text, params};
  };
  auto upper = [](std::string text) {
    // The cast is needed because toupper has undefined behaviour for negative char values.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  app_secret::SignRequest fresh = request(kNow);
  app_secret::SignRequest upperCase = fresh;
  upperCase.sign = upper(fresh.sign);
  app_secret::SignRequest otherParams = fresh;
  otherParams.params.emplace("extra", "1");
  app_secret::SignRequest noSign = fresh;
  noSign.sign.clear();
  // The timestamp is changed after signing, so the signature no longer fits either. The expected
  // line is still "timestamp expired", which fixes the order: the time is checked before the
  // signature is compared.
  app_secret::SignRequest badTime = request(kNow);
  badTime.timestamp = "17000000x0";

  struct Case {
    const char* what;
    app_secret::SignRequest request;
    std::string key;
    std::string secret;
    int verdict;
    const char* line;
  };
  // The window includes its edges on both sides: 120 seconds old or ahead gives 0, 121 gives -2.
  // The refusals share the verdict -2, so the printed line is what tells the reasons apart.
  const Case cases[] = {
      {"fresh", fresh, kKey, kSecret, 0, ""},
      {"120 s old", request(kNow - 120), kKey, kSecret, 0, ""},
      {"121 s old", request(kNow - 121), kKey, kSecret, -2, "timestamp expired\n"},
      {"120 s ahead", request(kNow + 120), kKey, kSecret, 0, ""},
      {"121 s ahead", request(kNow + 121), kKey, kSecret, -2, "timestamp in the future\n"},
      {"upper-case hex", upperCase, kKey, kSecret, -2, "signParam != sign\n"},
      {"parameter added", otherParams, kKey, kSecret, -2, "signParam != sign\n"},
      {"other secret", fresh, kKey, "T", -2, "signParam != sign\n"},
      {"no sign header", noSign, kKey, kSecret, -2, "sign params miss\n"},
      {"no app key", fresh, "", kSecret, -2, "sign params miss\n"},
      {"timestamp not a number", badTime, kKey, kSecret, -2, "timestamp expired\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    int verdict = app_secret::VerifySign(c.request, c.key, c.secret, kNow);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(verdict, c.verdict) << c.what;
    EXPECT_EQ(printed, c.line) << c.what;
  }
}

TEST(RequestSign, FilterPrintsTheSignEvent) {
  const conf::System& system = global::NuvexConfig().System;
  // The filter takes no time argument, so the request has to be signed for the present moment to
  // fall inside the window.
  std::string timestamp = std::to_string(std::time(nullptr));
  Params params = {{"cfg_id", "0x00100002"}};
  app_secret::SignRequest good{app_secret::requestSign(params, timestamp, system.AppKey, system.AppSecret),
                               timestamp, params};
  app_secret::SignRequest bad = good;
  // On a multimap, emplace adds a second cfg_id beside the first instead of replacing it. The
  // parameter text grows while the signature stays, and the check must notice that.
  bad.params.emplace("cfg_id", "2");
  global::NuvexZap();  // announces its new log folder on standard output

  testing::internal::CaptureStdout();
  bool passed = appmiddleware::AppSignMiddleWare(good);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"code\":0,\"message\":\"Success\",\"routeName\":\"sign\",\"data\":{}}\n");
  EXPECT_TRUE(passed);

  testing::internal::CaptureStdout();
  passed = appmiddleware::AppSignMiddleWare(bad);
  // On refusal the reason comes first and the JSON event second; an accepted request prints the
  // event alone.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "signParam != sign\n{\"code\":-2,\"message\":\"Sign failed\",\"routeName\":\"sign\",\"data\":{}}\n");
  EXPECT_FALSE(passed);
}

TEST(CommandSign, SignatureOfTheArgumentsAfterTheSignValue) {
  const std::string text = "abcdefghijklm";
  const std::vector<std::string> own = {"list", "--params", "{\"cfg_id\":\"0x00100002\"}"};
  EXPECT_EQ(app_secret::commandSign(own, text), "f27b1406279726975f27b71322874bf6");

  const std::string sign = app_secret::commandSign(own, text);
  // Takes front by value, so the arguments under signature are appended to a copy and own stays
  // unchanged for the next case.
  auto line = [&](std::vector<std::string> front) {
    front.insert(front.end(), own.begin(), own.end());
    return front;
  };
  struct Case {
    std::vector<std::string> args;
    bool accepted;
  };
  // The signed part starts after the sign value, so a timestamp in front of -sign does not matter.
  // In {"list", "-sign", sign} nothing follows, so the signature made over own cannot fit. The
  // comparison is exact: one changed last digit or upper-case digits are refused, and so is -sign
  // without a value.
  const Case cases[] = {
      {line({"-timestamp", "1700000000", "-sign", sign}), true},
      {line({"--sign=" + sign}), true},
      {line({"-sign", sign, "-timestamp", "1"}), false},  // the timestamp would then be signed
      {line({"-timestamp", "1700000000"}), false},
      {line({"-sign", sign.substr(0, 31) + "0"}), false},
      {line({"-sign", "F208611FEF07ADBFB93D2CE3E6E72D94"}), false},
      {{"list", "-sign", sign}, false},
      {{"-sign"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(app_secret::VerifyCommandSign(c.args, text), c.accepted) << c.args.front();
  EXPECT_FALSE(app_secret::VerifyCommandSign(line({"-sign", app_secret::commandSign(own, "")}), ""));
}

}  // namespace
