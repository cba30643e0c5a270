/*
 * Checks how lists of filter descriptions become libavfilter graphs, judging by the returned
 * pointers and by the text written to stderr. A test builds a list of FilterInfo, captures stderr
 * around the call and then compares whole log lines, so the wording of the messages is part of
 * what is fixed here. Two builders are compared: makeFilterGraph joins neighbours in list order,
 * while makeFilterGraph2 follows the link name in an entry and so allows several sources to meet
 * in one mixer. The option text handed to a filter is checked both alone and through a real
 * filter.
 */
#include "multimedia/filters/filtergraph.h"

#include "support/filterframes.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavfilter/avfilter.h>
}

#include <string>
#include <vector>

using multimedia::FilterInfo;
using multimedia::makeFilterInfo;

namespace {

// With the default empty link the source suits makeFilterGraph, which goes by list order;
// makeFilterGraph2 needs the name of the next entry here.
FilterInfo stereoSource(const std::string& name, const std::string& link = "")
{
    return makeFilterInfo(name, "abuffer",
                          {{"sample_rate", "44100"}, {"sample_fmt", "fltp"}, {"channel_layout", "stereo"}},
                          link);
}

// Three sources into one amix, then a format filter and a sink.
std::list<FilterInfo> threeInputMix()
{
    std::list<FilterInfo> filters;
    for (int i = 0; i < 3; ++i) {
        FilterInfo source = stereoSource("src" + std::to_string(i), "mix");
        // Must be set before push_back, since the list stores a copy. If the builder counted on
        // from 7, src0 would aim at pad 7 of a mixer that has pads 0 to 2.
        source.inputCount = 7;  // whatever the caller held, counting starts at 0
        filters.push_back(source);
    }
    // The inputs option has to match the number of sources above: it decides how many pads amix
    // gets, and a pad left open makes the graph fail to configure.
    filters.push_back(makeFilterInfo("mix", "amix", {{"inputs", "3"}}, "fmt"));
    filters.push_back(makeFilterInfo("fmt", "aformat", {{"sample_fmts", "fltp"}}, "sink"));
    filters.push_back(makeFilterInfo("sink", "abuffersink", {}));
    return filters;
}

TEST(FilterGraph, OptionValuesAreEscapedSoTheyStayOneValue)
{
    struct Case {
        std::string value;
        std::string joined;
    };
    // The literals are escaped once more for C++: the value C:\subs has to come out as
    // v=C\:\\subs, with one backslash put before the colon and one before the backslash. Spaces
    // are escaped at the two ends of a value but not inside it, as the subtitle path and the
    // padded word show. Commas and equals signs stay as they are.
    const std::vector<Case> cases = {
        // What the builders make today passes unchanged.
        {"1.500000", "v=1.500000"},
        {"1/1000", "v=1/1000"},
        {"send_frame", "v=send_frame"},
        {"7 channels (FL+FR+FC+LFE+SL+SR+TC)", "v=7 channels (FL+FR+FC+LFE+SL+SR+TC)"},
        {"FontName=Arial,FontSize=20", "v=FontName=Arial,FontSize=20"},
        {"/tmp/sub title.srt", "v=/tmp/sub title.srt"},
        // Separators and quoting do not.
        {"Arial:filename=/other.srt", "v=Arial\\:filename=/other.srt"},
        {"it's", "v=it\\'s"},
        {"C:\\subs", "v=C\\:\\\\subs"},
        {" padded ", "v=\\ padded\\ "},
        {"", "v="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(multimedia::joinFilterOptions({{"v", c.value}}), c.joined) << c.value;
    }
    // No options give an empty text, without a stray separator.
    EXPECT_EQ(multimedia::joinFilterOptions({}), "");
}

TEST(FilterGraph, EscapedValueReachesTheFilterUnchanged)
{
    // volume's eval option takes a fixed set of words; an unescaped ':' would
    // make "once:precision=fixed" set a second option instead of failing.
    multimedia::FilterGraphPtr graph(avfilter_graph_alloc(), [](AVFilterGraph* g) { avfilter_graph_free(&g); });
    // The capture has to surround makeFilter, which writes both the option text and the failure to
    // stderr.
    testing::internal::CaptureStderr();
    multimedia::FilterContextPtr made =
        multimedia::makeFilter(graph.get(), makeFilterInfo("vol", "volume", {{"eval", "once:precision=fixed"}}));
    std::string err = testing::internal::GetCapturedStderr();
    // Null is the wanted result here: volume sees the whole text as one value for eval, and that
    // is not one of its words. A non-null filter would mean that the text had been split at the
    // colon.
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(lumettest::madeFilterOptions(err), std::vector<std::string>{"eval=once\\:precision=fixed"});
    // One failure gives exactly one error line from makeFilter itself.
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>[make_filter]").size(), 1u) << err;
}

TEST(FilterGraph, FilterWithoutOptionsWritesAnEmptyMakeFilterLine)
{
    // None of the three entries has a link, so the chain in, pass, out rests on the list order
    // alone.
    std::list<FilterInfo> filters = {stereoSource("in"), makeFilterInfo("pass", "anull", {}),
                                     makeFilterInfo("out", "abuffersink", {})};
    testing::internal::CaptureStderr();
    multimedia::FilterGraphPtr graph = multimedia::makeFilterGraph(filters);
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(graph, nullptr) << err;
    std::vector<std::string> options = lumettest::madeFilterOptions(err);
    ASSERT_EQ(options.size(), 3u);
    // Compared as a multiset of pairs, so the test does not depend on the order in which the
    // options are written.
    EXPECT_EQ(lumettest::optionPairs(options[0]),
              (std::multiset<std::string>{"sample_rate=44100", "sample_fmt=fltp", "channel_layout=stereo"}));
    EXPECT_EQ(options[1], "");
    EXPECT_EQ(options[2], "");
    // A filter without options still gets its line, with nothing between the colon and the line
    // break. That is why three texts were counted above, two of them empty.
    EXPECT_NE(err.find("makeFilter:\n"), std::string::npos);
    EXPECT_NE(avfilter_graph_get_filter(graph.get(), "pass"), nullptr);
}

TEST(FilterGraph, UnknownFilterFailsBothBuildersWithTwoLines)
{
    using Builder = multimedia::FilterGraphPtr (*)(std::list<FilterInfo>);
    // Both builders share one signature, so a function pointer lets the same list and the same
    // expected lines serve for each.
    for (Builder build : {&multimedia::makeFilterGraph, &multimedia::makeFilterGraph2}) {
        std::list<FilterInfo> filters = {stereoSource("in", "bad"), makeFilterInfo("bad", "no_such_filter", {}, "out"),
                                         makeFilterInfo("out", "abuffersink", {})};
        testing::internal::CaptureStderr();
        multimedia::FilterGraphPtr graph = build(filters);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(graph, nullptr);
        // The first line names the filter type that was looked up, the second the entry in the
        // list that needed it. No third line may follow: the builder stops there and does not go
        // on to linking or configuring.
        EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>"),
                  (std::vector<std::string>{"<multimedia>[make_filter]find filter failed: no_such_filter",
                                            "<multimedia>[make_filter_graph]make filter failed: bad"}));
    }
}

TEST(FilterGraph, ChainIgnoresLinksAndFollowsListOrder)
{
    // The links name a valid chain, but the list puts the sink in the middle.
    std::list<FilterInfo> filters = {stereoSource("in", "pass"), makeFilterInfo("out", "abuffersink", {}),
                                     makeFilterInfo("pass", "anull", {}, "out")};
    testing::internal::CaptureStderr();
    // The pairs tried are in->out, then out->pass. The first works, but a sink has no output pad,
    // so the second fails. Following the links instead would have given the working chain in,
    // pass, out.
    multimedia::FilterGraphPtr graph = multimedia::makeFilterGraph(filters);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(graph, nullptr);
    std::vector<std::string> lines = lumettest::linesStartingWith(err, "<multimedia>");
    ASSERT_EQ(lines.size(), 2u) << err;
    // Just the start of the first line is compared, as its remaining text is left open; the second
    // line must match in full and name both ends of the failed pair.
    EXPECT_EQ(lines[0].rfind("<multimedia>[make_filter_graph]", 0), 0u);
    EXPECT_EQ(lines[1], "<multimedia>[make_filter_graph]link filter failed: out->pass");
}

TEST(FilterGraph, FanInLinksSourcesToMixerPadsInListOrder)
{
    testing::internal::CaptureStderr();
    multimedia::FilterGraphPtr graph = multimedia::makeFilterGraph2(threeInputMix());
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(graph, nullptr) << err;

    // One line is written per link made. linkIdx is the list position of the entry named by link:
    // mix stands at 3 behind the sources 0 to 2, fmt at 4, sink at 5. The count covers all six
    // entries, yet there are five lines because the sink has no link.
    EXPECT_EQ(lumettest::linesStartingWith(err, "#### "),
              (std::vector<std::string>{"#### count:6 idx:0 linkIdx:3 name:src0 linkName:mix",
                                        "#### count:6 idx:1 linkIdx:3 name:src1 linkName:mix",
                                        "#### count:6 idx:2 linkIdx:3 name:src2 linkName:mix",
                                        "#### count:6 idx:3 linkIdx:4 name:mix linkName:fmt",
                                        "#### count:6 idx:4 linkIdx:5 name:fmt linkName:sink"}));
    AVFilterContext* mix = avfilter_graph_get_filter(graph.get(), "mix");
    ASSERT_NE(mix, nullptr);
    // Asserted before the loop, which reads inputs[0] to inputs[2].
    ASSERT_EQ(mix->nb_inputs, 3u);
    for (unsigned pad = 0; pad < 3; ++pad) {
        // The pads must fill in list order, src0 on pad 0 up to src2 on pad 2. This also shows
        // that the 7 set in threeInputMix was ignored.
        EXPECT_STREQ(mix->inputs[pad]->src->name, ("src" + std::to_string(pad)).c_str());
    }
}

TEST(FilterGraph, FanInFailsCleanlyOnMissingLinkOrEmptyList)
{
    std::list<FilterInfo> filters = threeInputMix();
    // The broken link sits on the first entry on purpose: the links of src1 and src2 are good, so
    // a builder that carried on after the failure would write "#### " lines for them.
    filters.front().link = "nowhere";
    testing::internal::CaptureStderr();
    EXPECT_EQ(multimedia::makeFilterGraph2(filters), nullptr);
    EXPECT_EQ(multimedia::makeFilterGraph2({}), nullptr);
    EXPECT_EQ(multimedia::makeFilterGraph({}), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lumettest::linesStartingWith(err, "#### ").size(), 0u);
    // One line for each of the three failed calls, so an empty list is reported as well and not
    // just answered with null.
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>[make_filter_graph]").size(), 3u) << err;
}

TEST(FilterGraph, FanInWithOneEntryLinksNothing)
{
    testing::internal::CaptureStderr();
    multimedia::FilterGraphPtr graph =
        multimedia::makeFilterGraph2({makeFilterInfo("silence", "anullsrc", {}, ""), });
    std::string err = testing::internal::GetCapturedStderr();
    // A lone source has an unconnected output: the graph refuses to configure.
    EXPECT_EQ(graph, nullptr);
    // No link is tried and no filter fails to be made, so the one remaining message comes from the
    // configuring step.
    EXPECT_EQ(lumettest::linesStartingWith(err, "#### ").size(), 0u);
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>"),
              std::vector<std::string>{"<multimedia>[make_filter_graph]avfilter_graph_config"});
}

TEST(FilterGraph, LayoutTextIsNotCutForLongLayouts)
{
    struct Case {
        uint64_t mask;
        std::string text;
    };
    // The last mask is 5.1 with side speakers plus a top centre, a mix with no standard name, so
    // the text lists its channels. At 34 characters it is far longer than a name such as "stereo"
    // and would show a buffer that is too short.
    const std::vector<Case> cases = {
        {AV_CH_LAYOUT_MONO, "mono"},
        {AV_CH_LAYOUT_STEREO, "stereo"},
        {AV_CH_LAYOUT_5POINT1_BACK, "5.1"},
        {AV_CH_LAYOUT_5POINT1 | AV_CH_TOP_CENTER, "7 channels (FL+FR+FC+LFE+SL+SR+TC)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(multimedia::channelLayoutText(c.mask), c.text);
    }
    // libavutil returns a null name for the NONE formats, from which a std::string must not be
    // built; the helpers have to turn it into an empty text.
    EXPECT_EQ(multimedia::sampleFormatText(AV_SAMPLE_FMT_NONE), "");
    EXPECT_EQ(multimedia::pixelFormatText(AV_PIX_FMT_NONE), "");
    EXPECT_EQ(multimedia::pixelFormatText(AV_PIX_FMT_YUV420P), "yuv420p");
}

}  // namespace
