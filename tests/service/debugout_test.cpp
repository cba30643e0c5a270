/*
 * Captures standard output and checks the exact text block that DebugOut prints for a struct, an
 * integer and a string.
 */
#include "service/app/applog/debugout.h"

#include <gtest/gtest.h>

namespace {

struct SdkConfig {
    std::string Src;
    int Mode = 0;
};

// nlohmann::json finds this by argument-dependent lookup, so it must stay in the namespace of
// SdkConfig. Keys print in sorted order, Mode before Src.
void to_json(nlohmann::json& json, const SdkConfig& config)
{
    json = nlohmann::json{{"Src", config.Src}, {"Mode", config.Mode}};
}

TEST(DebugOut, OneBlockWithEveryValueNamingItsFields)
{
    testing::internal::CaptureStdout();
    applog::DebugOut("SDK Config", SdkConfig{"/in/a&b.mp4", 1}, 42, std::string("id-1"));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "\n============================= SDK Config start =============================\n"
              "((anonymous namespace)::SdkConfig) {\"Mode\":1,\"Src\":\"/in/a&b.mp4\"}\n"
              "(int) 42\n"
              "(std::string) \"id-1\"\n"
              "============================= SDK Config end ===============================\n\n");
}

}  // namespace
