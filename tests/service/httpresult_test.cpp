/*
 * Pins the reply envelope: the outcome travels in the body's code field, while the HTTP status
 * stays 200 even for a failure.
 */
#include <gtest/gtest.h>

#include "service/global/httpresult.h"

namespace {

TEST(HttpReply, FailureStillHasStatus200AndSortedKeys) {
  http_response::HttpResult reply = http_response::result(2006, "Invalid uuid", nlohmann::json{{"uuid", "<u>"}});
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.contentType, "application/json; charset=utf-8");
  EXPECT_EQ(reply.body, R"({"code":2006,"data":{"uuid":"\u003cu\u003e"},"message":"Invalid uuid"})");
}

TEST(HttpReply, EmptyDataIsAnEmptyObject) {
  EXPECT_EQ(http_response::result(3001, "File not found", nlohmann::json::object()).body,
            R"({"code":3001,"data":{},"message":"File not found"})");
  // A null data argument is also written as {}, so data is an object in both forms.
  EXPECT_EQ(http_response::result(0, "Success", nullptr).body, R"({"code":0,"data":{},"message":"Success"})");
}

}  // namespace
