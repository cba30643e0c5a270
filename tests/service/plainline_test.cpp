/*
 * Checks that control bytes in printed text come out as \x and two hex digits, so text from
 * outside cannot start an output line of its own.
 */
#include "service/utils/plainline.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainLine, OutsideTextNeverEndsItsLine)
{
    const std::string event = R"({"code":0,"route_name":"service","data":{"url":"http://x"}})";
    testing::internal::CaptureStdout();
    utils::PlainLine("err = fps: cannot bind \"1\n" + event + "\r\n\"");
    utils::PlainLines({"", "==== start ====", "Msg = a\tb\x7f", event, ""});
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "err = fps: cannot bind \"1\\x0a" + event + "\\x0d\\x0a\"\n"
              "\n==== start ====\nMsg = a\\x09b\\x7f\n" + event + "\n\n");
}

TEST(PlainLine, EscapeControlAlsoEscapesTheGivenBytes)
{
    // The two bytes \xc3\xa9 pass unchanged, which keeps UTF-8 text readable.
    EXPECT_EQ(utils::EscapeControl("/a \"b\"\\c\x01\xc3\xa9"), "/a \"b\"\\c\\x01\xc3\xa9");
    EXPECT_EQ(utils::EscapeControl("/a \"b\"\\c", "\"\\"), "/a \\x22b\\x22\\x5cc");
}

}  // namespace
