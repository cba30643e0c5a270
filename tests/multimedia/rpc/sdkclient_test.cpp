/*
 * Tries the two links between an engine and a tool. Stop goes from an SDKClient to an AppServer on
 * the tool's port, and reports go the other way to an SDKServer on the engine's port, so a full
 * run needs two ports. The tests cover stop within one process, both links with the tool as a
 * separate program, and reports when no engine listens.
 */
#include "multimedia/rpc/appclient.h"
#include "multimedia/rpc/appserver.h"
#include "multimedia/rpc/network.h"
#include "multimedia/base/platform.h"
#include "multimedia/rpc/sdkclient.h"
#include "multimedia/rpc/sdkserver.h"

#include "support/boundedwait.h"
#include "support/faketool.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(SDKClient, StopFailsUntilTheToolServesAndThenSetsItsQuitFlag)
{
    int port = multimedia::network::findAvailableTCPPort();
    ASSERT_GT(port, 0);
    // Made before anything listens on the port: the same client must fail now and get through
    // later without being made anew.
    multimedia::media::SDKClient client(port);
    EXPECT_EQ(client.stop(), -1);
    EXPECT_FALSE(client.is_connect());

    testing::internal::CaptureStderr();
    multimedia::media::AppServer tool(port);
    ASSERT_TRUE(tool.isListening());
    EXPECT_FALSE(tool.isQuit());
    EXPECT_TRUE(lumettest::waitUntil([&client] { return client.stop() == 0; }));
    EXPECT_TRUE(tool.isQuit());
    tool.stopServer();
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("onStop\n"), std::string::npos) << errors;
}

TEST(SDKClient, AToolProcessReportsAndIsStoppedAcrossProcesses)
{
    std::string folder = lumettest::makeProgramFolder({{"tool", lumettest::builtProgram("fake_ai_tool")}},
                                                      "wait-for-stop");
    int enginePort = multimedia::network::findAvailableTCPPort();
    int toolPort = multimedia::network::findAvailableTCPPort();
    ASSERT_GT(enginePort, 0);
    ASSERT_GT(toolPort, 0);
    // Nothing holds the first port while the second is looked up, so both lookups could give the
    // same one.
    ASSERT_NE(enginePort, toolPort);

    // The callback runs outside the test's thread, so the lock guards reports. Both are declared
    // before the server and so outlive it.
    std::mutex mutex;
    std::vector<std::pair<int, float>> reports;
    multimedia::media::SDKServer server(enginePort);
    server.setCallback([&](int state, float progress) {
        std::lock_guard<std::mutex> lock(mutex);
        reports.push_back({state, progress});
    });
    multimedia::media::SDKClient client(toolPort);
    // runProgram gives the program's status and so returns only when it has ended; it runs aside
    // to let the test send the stop meanwhile.
    std::future<int> status = std::async(std::launch::async, [&] {
        return multimedia::runProgram(
            {folder + "/tool", "-sp", std::to_string(enginePort), "-ap", std::to_string(toolPort)});
    });

    auto reported = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return reports.size() == 2;
    };
    ASSERT_TRUE(lumettest::waitUntil(reported));
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A progress report arrives as state 1 with its value, a state report as that state with
        // 100.
        EXPECT_EQ(reports, (std::vector<std::pair<int, float>>{{1, 37.5f}, {7, 100.0f}}));
    }
    EXPECT_TRUE(lumettest::waitUntil([&client] { return client.stop() == 0; }));
    ASSERT_TRUE(lumettest::isReady(status));
    EXPECT_EQ(status.get(), 4);
}

TEST(AppClient, ReportsWithoutAnEngineAreSkipped)
{
    int port = multimedia::network::findAvailableTCPPort();
    ASSERT_GT(port, 0);
    multimedia::media::AppClient client(port);
    auto before = std::chrono::steady_clock::now();
    client.progress(50.0f);
    // Gives 0 although nobody took the report: a missing engine is no error for the tool.
    EXPECT_EQ(client.state(3), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    EXPECT_FALSE(client.is_connect());
}

}  // namespace
