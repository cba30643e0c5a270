/*
 * Checks SrtTool's conversion between SRT text and JSON in both directions, and its reading and
 * saving of files. The first two tests run tables of input and exact output through one tool, with
 * the case name printed on failure. The last one chains the four methods: a file is read, turned
 * to JSON, turned back, saved and read again.
 */
#include <gtest/gtest.h>

#include "multimedia/view/srttool.h"
#include "support/testsupport.h"

#include <filesystem>

namespace {

TEST(SrtTool, Srt2JsonReadsEachBlock)
{
    struct Case {
        const char* name;
        QString srt;
        QString json;
    };
    // Blocks are parted by two line feeds in a row. CR LF text has a CR between them, so it stays
    // one block. In the skipped case the split gives a piece that starts with an empty line before
    // the x, and without a number there it yields no entry. Times are copied as they stand, so "0
    // --> 1" passes. Each text line ends with a line feed in the result, even where the input had
    // none.
    const Case cases[] = {
        {"one block without a final line feed", "1\n00:00:01,000 --> 00:00:02,000\nHi",
         R"({"subtitles":[{"end_time":"00:00:02,000","index":1,"start_time":"00:00:01,000","text":"Hi\n"}]})"},
        {"two blocks, two text lines, a final line feed",
         "1\n00:00:01,000 --> 00:00:02,500\nA\nB\n\n2\n00:00:03,000 --> 00:00:04,000\nC\n",
         R"({"subtitles":[{"end_time":"00:00:02,500","index":1,"start_time":"00:00:01,000","text":"A\nB\n"},)"
         R"({"end_time":"00:00:04,000","index":2,"start_time":"00:00:03,000","text":"C\n"}]})"},
        {"index and times only", "7\n00:00:01,000 --> 00:00:02,000",
         R"({"subtitles":[{"end_time":"00:00:02,000","index":7,"start_time":"00:00:01,000","text":""}]})"},
        {"the empty text", "", "null"},
        {"a lone line feed", "\n", "null"},
        {"CR LF blocks are one block", "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nB",
         R"({"subtitles":[{"end_time":"00:00:02,000","index":1,"start_time":"00:00:01,000",)"
         R"("text":"A\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nB\n"}]})"},
        {"a block without a number is skipped", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n\nx\n\n2\n0 --> 1\nB",
         R"({"subtitles":[{"end_time":"00:00:02,000","index":1,"start_time":"00:00:01,000","text":"A\n"},)"
         R"({"end_time":"1","index":2,"start_time":"0","text":"B\n"}]})"},
        {"non-ASCII text", "1\n00:00:01,000 --> 00:00:02,000\nvidéo 测试",
         R"({"subtitles":[{"end_time":"00:00:02,000","index":1,"start_time":"00:00:01,000","text":"vidéo 测试\n"}]})"},
    };
    SrtTool tool;
    for (const Case& c : cases) EXPECT_EQ(tool.srt2json(c.srt).toStdString(), c.json.toStdString()) << c.name;
}

TEST(SrtTool, Json2SrtWritesBlocksAndRefusesWhatIsNotAList)
{
    struct Case {
        const char* name;
        QString json;
        QString srt;
    };
    // A block is the index, the times, the text and an empty line. "Hi there\n" gets one more line
    // feed and "Two\nlines" gets two, so both end alike. Input without a usable list gives the
    // empty text, the same as an empty list does.
    const Case cases[] = {
        {"one empty line between blocks, whether the text ends with a line feed or not",
         R"({"subtitles":[{"end_time":"00:00:02,000","index":1,"start_time":"00:00:01,000","text":"Hi there\n"},)"
         R"({"end_time":"00:00:04,000","index":2,"start_time":"00:00:03,000","text":"Two\nlines"}]})",
         "1\n00:00:01,000 --> 00:00:02,000\nHi there\n\n2\n00:00:03,000 --> 00:00:04,000\nTwo\nlines\n\n"},
        {"a short text gets two spaces and one empty line",
         R"({"subtitles":[{"end_time":"2","index":3,"start_time":"1","text":"A"}]})", "3\n1 --> 2\nA  \n\n"},
        {"an empty list", R"({"subtitles":[]})", ""},
        {"no list", R"({"other":1})", ""},
        {"not JSON", "{nope", ""},
        {"a top level that is not an object", "[1,2]", ""},
        {"incomplete elements are left out",
         R"({"subtitles":[{"index":1},{"end_time":"2","index":2,"start_time":"1","text":"Long"}]})",
         "2\n1 --> 2\nLong\n\n"},
    };
    SrtTool tool;
    for (const Case& c : cases) EXPECT_EQ(tool.json2srt(c.json).toStdString(), c.srt.toStdString()) << c.name;
}

TEST(SrtTool, FilesRoundTripAndCrLfIsReadAsLf)
{
    SrtTool tool;
    std::string folder = lumettest::makeTempDir("srt");
    QString crlf = QString::fromStdString(folder + "/crlf.srt");
    lumettest::writeFile(crlf.toStdString(),
                         "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nWorld\r\n");
    // readFile turns CR LF into LF, so the two blocks are told apart here, while the same kind of
    // text given straight to srt2json stays one block.
    QString json = tool.srt2json(tool.readFile(crlf));
    EXPECT_EQ(json, R"({"subtitles":[{"end_time":"00:00:02,000","index":1,"start_time":"00:00:01,000","text":"Hello\n"},)"
                    R"({"end_time":"00:00:04,000","index":2,"start_time":"00:00:03,000","text":"World\n"}]})");

    QString saved = QString::fromStdString(folder + "/saved.srt");
    ASSERT_TRUE(tool.save2file(tool.json2srt(json), saved));
    // The JSON is compared, not the bytes: the saved text has LF endings and an empty line after
    // the last block, so it differs from the first file.
    EXPECT_EQ(tool.srt2json(tool.readFile(saved)).toStdString(), json.toStdString());

    QString nul = QString::fromStdString(folder + "/nul.srt");
    // The NUL is added as a QChar because inside a C string literal it would end the text early.
    // The file then holds only what comes before it.
    ASSERT_TRUE(tool.save2file(QString("ab") + QChar(0) + "cd", nul));
    EXPECT_EQ(lumettest::readFile(nul.toStdString()), "ab");

    // A missing file reads as the empty text, so a caller cannot tell it from an empty file by
    // this result.
    EXPECT_EQ(tool.readFile(QString::fromStdString(folder + "/missing.srt")), "");
    QString nowhere = QString::fromStdString(folder + "/no/such/folder/a.srt");
    EXPECT_FALSE(tool.save2file("x", nowhere));
    // A failed save must not leave part of the folder path behind.
    EXPECT_FALSE(std::filesystem::exists(folder + "/no"));
}

}  // namespace
