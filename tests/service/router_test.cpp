/*
 * Checks routes::Router with real HTTP requests over the loopback address. The fixture registers
 * its routes, binds a port and serves on a second thread. A test sends a request, waits for the
 * reply and then reads what the handler left in seen.
 */
#include "service/routes/router.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include <httplib.h>

#include "service/app/common/freeport.h"

namespace {

// A router without signatures on a free loopback port, serving on a thread.
class RunningRouter : public testing::Test {
protected:
    void SetUp() override
    {
        router.Get("/items/:id/parts/:part", [this](routes::Context& context) {
            seen = context.param("id") + "|" + context.param("part") + "|" + context.queryValue("q");
            context.reply(0, {{"ok", true}});
        });
        router.Post("/throw", [](routes::Context&) { throw std::runtime_error("boom"); });
        router.Post("/form", [this](routes::Context& context) {
            seen = context.postForm("a") + "|" + context.queryValue("b") + "|" + (context.formValid() ? "valid" : "bad");
            context.text("done");
        });
        port = common::GetFreePort().port;
        ASSERT_EQ(router.bind(port), "");
        // served is written on this thread and read in TearDown() after the join, so the two
        // accesses cannot overlap.
        server = std::thread([this] { served = router.serve(); });
    }

    void TearDown() override
    {
        router.stop();
        server.join();
        EXPECT_TRUE(served);
    }

    routes::Router router{false};
    int port = 0;
    std::thread server;
    bool served = false;
    // Set by the handlers on the server thread and read once the client call has returned. It
    // keeps its value until a handler sets it again.
    std::string seen;
};

TEST_F(RunningRouter, PathParametersMatchOneSegment)
{
    httplib::Client client("127.0.0.1", port);
    auto reply = client.Get("/items/a%20b/parts/7?q=x");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, R"({"code":0,"data":{"ok":true},"message":"Success"})");
    // The %20 is decoded before the handler sees the parameter.
    EXPECT_EQ(seen, "a b|7|x");
    // One segment too many and an empty segment both miss the route.
    EXPECT_EQ(client.Get("/items/a/b/parts/7")->status, 404);
    EXPECT_EQ(client.Get("/items//parts/7")->status, 404);
}

TEST_F(RunningRouter, HandlerFailureIsAnEmpty500AndServingGoesOn)
{
    httplib::Client client("127.0.0.1", port);
    auto failed = client.Post("/throw", "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 500);
    // The exception text "boom" must not reach the client.
    EXPECT_EQ(failed->body, "");
    auto next = client.Post("/form?b=2", "a=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->body, "done");
    // The 1 comes from the form body and the 2 from the query string.
    EXPECT_EQ(seen, "1|2|valid");
}

TEST_F(RunningRouter, OnlyFormBodiesAreReadAsForms)
{
    httplib::Client client("127.0.0.1", port);
    client.Post("/form", "a=1", "application/json");
    // A JSON body is not read as a form: "a" stays empty and the form still counts as valid. The
    // broken escape %zz below makes it invalid.
    EXPECT_EQ(seen, "||valid");
    client.Post("/form", "a=%zz", "application/x-www-form-urlencoded");
    EXPECT_EQ(seen, "||bad");
}

TEST(Router, BindRefusesATakenPort)
{
    routes::Router first(false);
    int port = common::GetFreePort().port;
    ASSERT_EQ(first.bind(port), "");
    routes::Router second(false);
    // bind() returns an empty text on success and otherwise an error that names the address. The
    // first router still holds the port here.
    EXPECT_NE(second.bind(port).find("127.0.0.1:" + std::to_string(port)), std::string::npos);
}

}  // namespace
