/*
 * Checks the exact text encodeJson writes: which characters are escaped, how invalid bytes are
 * replaced and in what order keys come out. The text checks go through encoded(), which also
 * requires that no error was reported.
 */
#include <gtest/gtest.h>

#include "service/global/jsonencode.h"

namespace {

std::string encoded(const nlohmann::ordered_json& value) {
  std::string error;
  std::string text = global::encodeJson(value, error);
  EXPECT_EQ(error, "");
  return text;
}

TEST(JsonEncode, EscapesMarkupCharactersInStrings) {
  nlohmann::ordered_json value = {{"file", "a<b>&c.mp4"}, {"k&<>", 1}};
  EXPECT_EQ(encoded(value), R"({"file":"a\u003cb\u003e\u0026c.mp4","k\u0026\u003c\u003e":1})");
  EXPECT_EQ(encoded("line\u2028break\u2029"), R"("line\u2028break\u2029")");
  EXPECT_EQ(encoded("tab\t\"quote\""), R"("tab\t\"quote\"")");
}

TEST(JsonEncode, ReplacesBytesThatAreNotUtf8) {
  std::string broken = "clip\xff\xfe.mp4";
  std::string text = encoded(nlohmann::ordered_json{{"name", broken}});
  // Each bad byte becomes its own U+FFFD (ef bf bd), so two bad bytes give two marks.
  EXPECT_EQ(text, "{\"name\":\"clip\xef\xbf\xbd\xef\xbf\xbd.mp4\"}");
  EXPECT_EQ(encoded(nlohmann::ordered_json{{"name", "\xc3\xa9t\xc3\xa9"}}), "{\"name\":\"\xc3\xa9t\xc3\xa9\"}");
}

TEST(JsonEncode, MapsAreSortedAndRecordsKeepTheirOrder) {
  // nlohmann::json sorts its keys, nested ones included, and the conversion to ordered_json at the
  // call keeps that order.
  nlohmann::json map = {{"zeta", 1}, {"alpha", 2}, {"mid", {{"y", 1}, {"b", 2}}}};
  EXPECT_EQ(encoded(map), R"({"alpha":2,"mid":{"b":2,"y":1},"zeta":1})");
  nlohmann::ordered_json record;
  record["uuid"] = "u";
  record["task_type"] = 1;
  record["status"] = 2;
  EXPECT_EQ(encoded(record), R"({"uuid":"u","task_type":1,"status":2})");
}

TEST(JsonEncode, Float32IsWrittenAsItsShortestText) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{29.97f, "29.97"}, {23.976f, "23.976"}, {0.1f, "0.1"}, {-1.5f, "-1.5"}, {1e-7f, "1e-07"}};
  for (const Case& c : cases) EXPECT_EQ(encoded(global::jsonFloat32(c.value)), c.text) << c.text;
  // Widening 29.97f directly gives about 29.9699993, so equality here shows that the result is the
  // double nearest the shortest text.
  EXPECT_EQ(global::jsonFloat32(29.97f), 29.97);
}

TEST(JsonEncode, NeverFilledListIsNullAndEmptiedListIsEmpty) {
  nlohmann::ordered_json record;
  record["never"] = nullptr;
  record["emptied"] = nlohmann::ordered_json::array();
  EXPECT_EQ(encoded(record), R"({"never":null,"emptied":[]})");
}

}  // namespace
