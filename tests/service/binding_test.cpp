/*
 * Checks the way from a form body to typed fields. parseForm splits and unescapes the text into
 * name and value pairs, and FormBinder copies them into variables through chained calls that stop
 * having an effect after the first failure. Values that hold JSON go on to the readJson overloads
 * defined here, picked by the type of the target, so a list inside a record is read by the
 * overload of its element type.
 */
#include "service/app/appmiddleware/formbinding.h"

#include <gtest/gtest.h>

#include "service/global/request.h"

namespace {

using appmiddleware::FormBinder;
using appmiddleware::JsonReader;

struct Range {
    int64_t Begin = 0;
    int64_t End = 0;
};

void readJson(JsonReader& reader, Range& range)
{
    reader.integer("begin", range.Begin).integer("end", range.End);
}

// The field types set the accepted range: Volume takes 200, but 256 and -1 are refused because
// they do not fit uint8_t.
struct Mixer {
    uint8_t Volume = 0;
    float MoveTime = 0;
    std::string FilePath;
    bool Original = false;
    std::vector<Range> Cut;
};

// Ties each JSON key to its field. The calls can be chained because each returns the reader, and
// cut leads to the Range overload for its elements.
void readJson(JsonReader& reader, Mixer& mixer)
{
    reader.integer("volume", mixer.Volume)
        .number("audio_move_time", mixer.MoveTime)
        .text("file_path", mixer.FilePath)
        .flag("original", mixer.Original)
        .records("cut", mixer.Cut);
}

// For texts that must decode; a failure here points at the test's own input. Broken forms are
// passed to parseForm directly.
routes::Params form(const std::string& text)
{
    bool valid = true;
    routes::Params params = routes::parseForm(text, valid);
    EXPECT_TRUE(valid) << text;
    return params;
}

TEST(FormDecoding, PairsKeysAndEscapes)
{
    bool valid = true;
    // A plus sign becomes a blank and %2F a slash. A name without an equals sign gets an empty
    // value, "=empty" gets an empty name, and the empty piece between two ampersands is dropped.
    routes::Params params = routes::parseForm("a=1&b=x+y%2Fz&a=2&flag&=empty&&c=", valid);
    EXPECT_TRUE(valid);
    EXPECT_EQ(params, (routes::Params{{"a", "1"}, {"a", "2"}, {"b", "x y/z"}, {"flag", ""}, {"", "empty"}, {"c", ""}}));
    // A broken pair is dropped whole and the pairs after it are still read. A semicolon does not
    // separate pairs, so "a=1;b=2" is one broken pair and the b that remains comes from "b=1".
    for (const char* bad : {"a=%zz&b=1", "a=%4&b=1", "a=1;b=2&b=1", "a%=1&b=1"}) {
        params = routes::parseForm(bad, valid);
        EXPECT_FALSE(valid) << bad;
        EXPECT_EQ(params, (routes::Params{{"b", "1"}})) << bad;
    }
}

TEST(FormBinding, ScalarsAndListsFollowTheirKeys)
{
    std::string text;
    int32_t number = 7;
    bool flag = true;
    float speed = 0;
    std::vector<std::string> uuids = {"old"};
    FormBinder binder(form("name=clip&uuids=a&uuids=b&task_type=&gpu=0&speed=1.5&name=other"));
    // A repeated name gives text its first value, "clip", while texts takes both values and
    // replaces the "old" entry. An empty value counts as zero, so number goes from 7 to 0.
    binder.text("name", text).integer("task_type", number).flag("gpu", flag).number("speed", speed).texts("uuids",
                                                                                                          uuids);
    EXPECT_TRUE(binder.ok()) << binder.error();
    EXPECT_EQ(text, "clip");
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(flag);
    EXPECT_FLOAT_EQ(speed, 1.5f);
    EXPECT_EQ(uuids, (std::vector<std::string>{"a", "b"}));

    std::vector<std::string> none;
    int32_t untouched = 5;
    // A missing name is no error and leaves its target alone, unlike the empty value above:
    // untouched stays 5.
    EXPECT_TRUE(FormBinder(form("other=1")).texts("uuids", none).integer("task_type", untouched).ok());
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(untouched, 5);
}

TEST(FormBinding, ValuesOfTheWrongTypeFail)
{
    struct Case {
        const char* text;
        bool ok;
    };
    // The whole text must be a number, so blanks and a hex prefix are refused. The largest int32_t
    // is 2147483647, which puts 2147483648 one past the range.
    const Case int32Cases[] = {{"12", true},  {"-12", true}, {"+12", true}, {"1.5", false}, {"abc", false},
                               {" 1", false}, {"1 ", false}, {"0x10", false}, {"2147483648", false},
                               {"-2147483649", false}, {"99999999999999999999999", false}};
    for (const Case& c : int32Cases) {
        int32_t out = 0;
        EXPECT_EQ(appmiddleware::parseInteger(c.text, out), c.ok) << c.text;
    }
    // The unsigned parser takes no sign at all: "+1" fails here although "+12" passes for int32_t.
    const Case uint8Cases[] = {{"255", true}, {"256", false}, {"-1", false}, {"+1", false}};
    for (const Case& c : uint8Cases) {
        uint8_t out = 0;
        EXPECT_EQ(appmiddleware::parseInteger(c.text, out), c.ok) << c.text;
    }
    const Case flagCases[] = {{"1", true},     {"t", true},   {"T", true},    {"TRUE", true}, {"true", true},
                              {"True", true},  {"0", true},   {"f", true},    {"F", true},    {"FALSE", true},
                              {"false", true}, {"False", true}, {"yes", false}, {"tRUE", false}, {"2", false}};
    for (const Case& c : flagCases) {
        bool out = false;
        EXPECT_EQ(appmiddleware::parseFlag(c.text, out), c.ok) << c.text;
    }
    // 1e40 is above the largest float, about 3.4e38, and is refused instead of becoming infinity.
    // Empty text is accepted.
    const Case floatCases[] = {{"29.97", true}, {"-1e3", true}, {"1e40", false}, {"nan", false},
                               {"inf", false},  {"0x1p3", false}, {"1,5", false}, {"", true}};
    for (const Case& c : floatCases) {
        float out = 0;
        EXPECT_EQ(appmiddleware::parseNumber(c.text, out), c.ok) << c.text;
    }

    int32_t first = 0;
    int32_t second = 3;
    FormBinder binder(form("a=1&b=x&c=2"));
    // "x" is no integer, so b fails and c is not read although its value 2 is good. That is why
    // second still holds 3.
    binder.integer("a", first).integer("b", second).integer("c", second);
    EXPECT_FALSE(binder.ok());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3) << "a failed field or one after it was changed";
    EXPECT_FALSE(FormBinder(routes::Params{{"a", "1"}}, false).ok()) << "an undecodable form binds nothing";
}

TEST(JsonBinding, RecordsFromFormValuesAreStrict)
{
    Mixer mixer;
    std::vector<Mixer> list;
    // Decoded, mixer is an object with volume 200, audio_move_time 1.5, file_path "/a.wav", extra
    // 1 and a cut list of one range from 1 to 2. No reader asks for extra, so it is ignored. The
    // two list values, {} and {"volume":3}, become two records.
    FormBinder binder(form(
        "mixer=%7B%22volume%22%3A200%2C%22audio_move_time%22%3A1.5%2C%22file_path%22%3A%22%2Fa.wav%22%2C%22extra%22%"
        "3A1%2C%22cut%22%3A%5B%7B%22begin%22%3A1%2C%22end%22%3A2%7D%5D%7D&list=%7B%7D&list=%7B%22volume%22%3A3%7D"));
    binder.record("mixer", mixer).records("list", list);
    ASSERT_TRUE(binder.ok()) << binder.error();
    EXPECT_EQ(mixer.Volume, 200);
    EXPECT_FLOAT_EQ(mixer.MoveTime, 1.5f);
    EXPECT_EQ(mixer.FilePath, "/a.wav");
    ASSERT_EQ(mixer.Cut.size(), 1u);
    EXPECT_EQ(mixer.Cut[0].End, 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Volume, 3);

    // No conversion between JSON types takes place: 1.0 is no integer, "1" no number and 1 no
    // flag. The last entry holds the byte 0xff, which cannot occur in UTF-8.
    const char* refused[] = {
        R"({"volume":256})",        R"({"volume":-1})",          R"({"volume":1.5})",
        R"({"volume":"1"})",        R"({"original":1})",         R"({"file_path":3})",
        R"({"audio_move_time":"1"})", R"({"audio_move_time":1e40})", R"({"cut":{"begin":1}})",
        R"({"cut":[{"begin":1.0}]})", R"({"cut":[1]})",             R"([1])",
        R"({"volume":1)",           "\"\xff\"",
    };
    for (const char* text : refused) {
        Mixer kept;
        // A value other than the default, so that a write to the target before the refusal would
        // show.
        kept.Volume = 9;
        EXPECT_NE(appmiddleware::decodeJsonRecord(text, kept), "") << text;
        EXPECT_EQ(kept.Volume, 9) << "a refused record changed its target: " << text;
    }
    Mixer nulls;
    nulls.Volume = 4;
    // A null counts as a missing key: Volume keeps its 4 and the list stays empty.
    EXPECT_EQ(appmiddleware::decodeJsonRecord(R"({"volume":null,"cut":null})", nulls), "");
    EXPECT_EQ(nulls.Volume, 4);
    EXPECT_TRUE(nulls.Cut.empty());
}

}  // namespace
