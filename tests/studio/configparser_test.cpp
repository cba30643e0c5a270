/*
 * Checks how ConfigParser reads and writes the INI and JSON settings kept under a program folder
 * and a support folder. A test puts files on disk or saves through the parser, then compares the
 * parser's answers and often the exact bytes of the file. Shared state is therefore the two
 * folders, which the base fixture provides and which a few tests redirect or delete midway. Exact
 * bytes also reveal which file and group a save went to, which a round trip through the parser
 * alone would not.
 */
#include <QDir>
#include <QFileInfo>

#include <functional>

#include <unistd.h>

#include "studio/configparser.h"
#include "studio/settingsfiles.h"
#include "studio/supportfolder.h"
#include "studiofolders.h"

namespace studiotest {
namespace {

// Compared byte for byte, so key order and the lack of spaces matter as much as the values. The
// adjacent raw literals join into one string without line breaks.
const QByteArray kDefaultCompressorConfig =
    R"({"compression_quality":3,"configure":{"audio":{"channel":"2","code":"MAAC","sample_rate":"44100Hz"},)"
    R"("bitrate_type":1,"format":"MP4","max_quality_percentage":100,"min_quality_percentage":20,)"
    R"("quality_percentage":70,"same_as_source_id":"0x00100001","video":{"code":"B264","frame_rate":"AUTO",)"
    R"("resolution":"AUTO"}},"source_file":{"duration":86356,"in_format":"MP4","resolution":"640*480",)"
    R"("size":13167546}})";

// GoogleTest builds a new fixture for each test, so parser_ starts fresh, while values are carried
// between calls within a test by the files on disk.
class ConfigParserTest : public StudioFolders {
protected:
    void SetUp() override
    {
        StudioFolders::SetUp();
        // The parser does not make this folder when compressor settings are saved: without it no
        // file appears, as a later test shows.
        QDir().mkpath(supportFile("config"));
    }
    ConfigParser parser_;
};

TEST_F(ConfigParserTest, StringGettersJoinListsAndFallBackToTheDefault)
{
    // QSettings reads an unquoted a,b,c as a list of three strings, and converting such a list
    // straight to one string gives an empty result. The getters have to join it with commas again.
    writeBytes(programFile("videoconverter.ini"), "[VERSION]\nProduct_Version=1.2.3\n[g]\nlist=a,b,c\n");
    writeBytes(programFile("videoconverterurls.ini"), "[supportUrl]\nMac.1.2.3.English=https://example.org/s\n"
                                                      "[g]\nlist=a,b,c\n");
    writeBytes(supportFile("config/tempconfig.ini"), "[common]\ngpu=N\n[g]\nlist=a,b,c\n");
    writeBytes(supportFile("config/config.ini"), "[g]\nlist=a,b,c\n[Config]\nuseTestLogstore=0\n");
    writeBytes(programFile("other.ini"), "[g]\nlist=a,b,c\n");

    EXPECT_EQ(parser_.getVideoConverterConfig("Product_Version", "", "VERSION"), "1.2.3");
    EXPECT_EQ(parser_.getUrlsConfig("Mac.1.2.3.English", "", "supportUrl"), "https://example.org/s");
    EXPECT_EQ(parser_.getTempConfig("gpu", "Y", "common"), "N");
    // Takes no group: the key stands only under [Config] of config/config.ini, so that is where
    // the value comes from.
    EXPECT_EQ(parser_.getAliyunConfig("useTestLogstore"), "0");

    using Getter = std::function<QString(const QString&, const QString&, const QString&)>;
    // Wrapping the getters in one signature lets the same three checks run on each of them. The
    // file getter differs only in taking a path first, which its lambda fills in.
    const std::vector<std::pair<const char*, Getter>> getters = {
        {"videoconverter", [&](auto k, auto d, auto g) { return parser_.getVideoConverterConfig(k, d, g); }},
        {"urls", [&](auto k, auto d, auto g) { return parser_.getUrlsConfig(k, d, g); }},
        {"temp", [&](auto k, auto d, auto g) { return parser_.getTempConfig(k, d, g); }},
        {"layered", [&](auto k, auto d, auto g) { return parser_.getConfig(k, d, g); }},
        {"file", [&](auto k, auto d, auto g) { return parser_.getConfigFromFile(programFile("other.ini"), k, d, g); }},
    };
    for (const auto& [name, get] : getters) {
        SCOPED_TRACE(name);
        EXPECT_EQ(get("list", "", "g"), "a,b,c");
        EXPECT_EQ(get("absent", "fallback", "g"), "fallback");
        EXPECT_EQ(get("absent", "", ""), "");
    }
}

TEST_F(ConfigParserTest, LanguageIsEmptyThroughGetConfigAndEnglishThroughGetLanguage)
{
    // The plain getter reports a missing language as empty; only getLanguage supplies English.
    // With no group given, the save below lands in [default].
    EXPECT_EQ(parser_.getConfig("lang"), "");
    EXPECT_EQ(parser_.getLanguage(), "English");
    parser_.saveConfig("lang", "Korean");
    EXPECT_EQ(parser_.getLanguage(), "Korean");
    EXPECT_EQ(readBytes(supportFile("config/config.ini")), "[default]\nlang=Korean\n");
}

TEST_F(ConfigParserTest, FlagsAreNumbersAboveZero)
{
    // The quotes around 2 keep its spaces, which the INI reader would otherwise trim, so the
    // parser really sees padded text.
    writeBytes(supportFile("config/config.ini"), "[f]\none=1\nseven=7\nspaced=\" 2 \"\nzero=0\nminus=-1\n"
                                                 "word=true\nyes=yes\nempty=\nlist=1,2\n");
    struct Case {
        const char* key;
        bool whenDefaultFalse;
        bool whenDefaultTrue;
    };
    // A single stored value is converted to a number and tested against zero: " 2 " gives 2 and
    // true, while "true" and "yes" are no numbers and give false. The default counts only for the
    // absent key and for the list 1,2; a key that is present but empty is false even when the
    // default is true.
    for (const Case& c : {Case{"one", true, true}, Case{"seven", true, true}, Case{"spaced", true, true},
                          Case{"zero", false, false}, Case{"minus", false, false}, Case{"word", false, false},
                          Case{"yes", false, false}, Case{"empty", false, false}, Case{"list", false, true},
                          Case{"absent", false, true}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(parser_.getBoolConfig(c.key, false, "f"), c.whenDefaultFalse);
        EXPECT_EQ(parser_.getBoolConfig(c.key, true, "f"), c.whenDefaultTrue);
    }
    // The key exists only under [f], so leaving out the group misses it and the omitted default,
    // false, is returned.
    EXPECT_FALSE(parser_.getBoolConfig("one"));

    // Flags must be stored as 1 and 0, since the word true would read back as false.
    parser_.saveBoolConfig("flag", true, "f");
    EXPECT_EQ(parser_.getConfig("flag", "", "f"), "1");
    parser_.saveBoolConfig("flag", false, "f");
    EXPECT_EQ(parser_.getConfig("flag", "", "f"), "0");

    EXPECT_FALSE(parser_.isJoinUE());
    parser_.saveBoolConfig("isJoin", true, "UE");
    EXPECT_TRUE(parser_.isJoinUE());
}

TEST_F(ConfigParserTest, SavesLandInTheirOwnFiles)
{
    parser_.saveConfig("location", "/home/u/out", "video_compress");
    parser_.saveTempConfig("language", "German", "common");
    parser_.saveVideoConverterConfig("Product_Version", "9.9.9", "VERSION");
    parser_.saveUrlsConfig("Mac.9.9.9.English", "https://example.org/h", "onlineHelpUrl");

    // Comparing whole files shows that each save wrote its own file and added nothing to the
    // others.
    EXPECT_EQ(readBytes(supportFile("config/config.ini")), "[video_compress]\nlocation=/home/u/out\n");
    EXPECT_EQ(readBytes(supportFile("config/tempconfig.ini")), "[common]\nlanguage=German\n");
    EXPECT_EQ(readBytes(programFile("videoconverter.ini")), "[VERSION]\nProduct_Version=9.9.9\n");
    EXPECT_EQ(readBytes(programFile("videoconverterurls.ini")), "[onlineHelpUrl]\nMac.9.9.9.English=https://example.org/h\n");
    EXPECT_EQ(parser_.getConfig("location", "", "video_compress"), "/home/u/out");
    EXPECT_EQ(parser_.getTempConfig("language", "", "common"), "German");
    EXPECT_EQ(parser_.getVideoConverterConfig("Product_Version", "", "VERSION"), "9.9.9");
    EXPECT_EQ(parser_.getUrlsConfig("Mac.9.9.9.English", "", "onlineHelpUrl"), "https://example.org/h");

    // Comes after the byte checks because it adds a [UE] group to config.ini.
    parser_.saveConfig("AliUid", "u-1", "UE");
    EXPECT_EQ(parser_.getAliUid(), "u-1");
}

TEST_F(ConfigParserTest, ProgramSettingsOfAReadOnlyInstallGoToTheSupportFolder)
{
    // With a program folder that refuses writes, program settings keep their file names but move
    // to config under the support folder. The getters must look there too, or the saved values
    // would seem lost.
    studio::setProgramFolder(unwritableFolder());
    parser_.saveVideoConverterConfig("Product_Version", "9.9.9", "VERSION");
    parser_.saveUrlsConfig("Mac.9.9.9.English", "https://example.org/h", "onlineHelpUrl");
    parser_.saveVideoEditorApplyToAllShowAgain(false);

    EXPECT_EQ(readBytes(supportFile("config/videoconverter.ini")), "[VERSION]\nProduct_Version=9.9.9\n");
    EXPECT_EQ(readBytes(supportFile("config/videoconverterurls.ini")),
              "[onlineHelpUrl]\nMac.9.9.9.English=https://example.org/h\n");
    // Showing again is false, so the stored "not show again" flag is 1.
    EXPECT_EQ(readBytes(supportFile("config/config.ini")), "[video_editor]\napplyToAllNotShowAgain=1\n");
    EXPECT_EQ(parser_.getVideoConverterConfig("Product_Version", "", "VERSION"), "9.9.9");
    EXPECT_EQ(parser_.getUrlsConfig("Mac.9.9.9.English", "", "onlineHelpUrl"), "https://example.org/h");
    EXPECT_FALSE(parser_.getVideoEditorApplyToAllShowAgain());

    // Once the program folder takes writes again, a value written there is
    // not hidden by the one kept aside.
    studio::setProgramFolder(program_);
    parser_.saveVideoConverterConfig("Product_Version", "10.0.0", "VERSION");
    EXPECT_EQ(parser_.getVideoConverterConfig("Product_Version", "", "VERSION"), "10.0.0");
    EXPECT_EQ(readBytes(programFile("videoconverter.ini")), "[VERSION]\nProduct_Version=10.0.0\n");
}

TEST_F(ConfigParserTest, VideoEditorFlagIsStoredNegatedInTheProgramConfig)
{
    // No file exists yet, and a missing flag means the question is shown.
    EXPECT_TRUE(parser_.getVideoEditorApplyToAllShowAgain());
    // The argument defaults to true, which is stored negated as 0.
    parser_.saveVideoEditorApplyToAllShowAgain();
    EXPECT_EQ(readBytes(programFile("config.ini")), "[video_editor]\napplyToAllNotShowAgain=0\n");
    EXPECT_TRUE(parser_.getVideoEditorApplyToAllShowAgain());
    parser_.saveVideoEditorApplyToAllShowAgain(false);
    EXPECT_FALSE(parser_.getVideoEditorApplyToAllShowAgain());

    // Qt's reading of a stored flag: "", "0" and "false" are false.
    for (const char* stored : {"", "0", "false", "FALSE"}) {
        SCOPED_TRACE(stored);
        writeBytes(programFile("config.ini"), QByteArray("[video_editor]\napplyToAllNotShowAgain=") + stored + "\n");
        EXPECT_TRUE(parser_.getVideoEditorApplyToAllShowAgain());
    }
    // Other text counts as true here, so "yes" turns the question off, whereas getBoolConfig reads
    // "yes" as false. The two readings are not interchangeable.
    writeBytes(programFile("config.ini"), "[video_editor]\napplyToAllNotShowAgain=yes\n");
    EXPECT_FALSE(parser_.getVideoEditorApplyToAllShowAgain());
}

TEST_F(ConfigParserTest, CompressorSettingsStartFromTheDefaultText)
{
    const QString file = supportFile("config/compressorconfig.json");
    EXPECT_EQ(ConfigParser::defaultCompressorConfig().toUtf8(), kDefaultCompressorConfig);
    // With no file present, the getter returns the default and also writes it, as the next check
    // shows.
    EXPECT_EQ(parser_.getCompressorGlobalConfig().toUtf8(), kDefaultCompressorConfig);
    EXPECT_EQ(readBytes(file), kDefaultCompressorConfig);

    // A second call answers what the file holds.
    writeBytes(file, R"({"compression_quality":1})");
    EXPECT_EQ(parser_.getCompressorGlobalConfig(), R"({"compression_quality":1})");

    const QByteArray chosen = R"({"compression_quality":2,"configure":{"format":"MKV"}})";
    parser_.setCompressorGlobalConfig(QString::fromUtf8(chosen));
    EXPECT_EQ(readBytes(file), chosen);
    // The listing must hold this one name, so a save may leave no temporary file behind.
    EXPECT_EQ(QDir(supportFile("config")).entryList(QDir::Files), QStringList{"compressorconfig.json"});
    EXPECT_EQ(parser_.getCompressorGlobalConfig().toUtf8(), chosen);
}

TEST_F(ConfigParserTest, CompressorSettingsThatAreNoJsonObjectReadAsTheDefault)
{
    const QString file = supportFile("config/compressorconfig.json");
    // Covers JSON cut off midway, valid JSON that is an array rather than an object, an empty
    // file, and bytes that are not UTF-8 text.
    for (const QByteArray& damaged : {QByteArray(R"({"compression_quality":3,"configure":{"aud)"),
                                      QByteArray("[1,2,3]"), QByteArray(""), QByteArray("\x89PNG\r\n", 6)}) {
        SCOPED_TRACE(damaged.toStdString());
        writeBytes(file, damaged);
        EXPECT_EQ(parser_.getCompressorGlobalConfig().toUtf8(), kDefaultCompressorConfig);
        // Reading leaves a damaged file as it was; only a missing one is filled with the default.
        EXPECT_EQ(readBytes(file), damaged);
    }
    // The text is read up to its first NUL byte.
    writeBytes(file, QByteArray(R"({"a":1})") + '\0' + "trailing");
    // The seven bytes before the NUL form an object on their own, so they are returned instead of
    // the default.
    EXPECT_EQ(parser_.getCompressorGlobalConfig(), R"({"a":1})");
}

TEST_F(ConfigParserTest, CompressorSettingsWithoutTheirFolderStillAnswerTheDefault)
{
    // Undoes the folder creation in SetUp, so neither the getter's write of the default nor the
    // explicit save has a place to go. Both must cope without failing.
    QDir(studio::supportFolder()).removeRecursively();
    EXPECT_EQ(parser_.getCompressorGlobalConfig().toUtf8(), kDefaultCompressorConfig);
    parser_.setCompressorGlobalConfig("{}");
    EXPECT_FALSE(QFileInfo::exists(supportFile("config/compressorconfig.json")));
}

TEST_F(ConfigParserTest, FoldersOfTheSupportAndModelFiles)
{
    EXPECT_EQ(parser_.getappdata_file("config/config.ini"), studio::supportPath("config/config.ini"));
    // An empty name stands for the model folder itself.
    EXPECT_EQ(parser_.getapp_ai_model_data_file(""), studio::supportPath("model"));
    EXPECT_EQ(parser_.getapp_ai_model_data_file("2stems"), studio::supportPath("model/2stems"));
    EXPECT_FALSE(parser_.isWin32Platform());
}

// The edition is read once per process: each case runs in a child of its own.
TEST_F(ConfigParserTest, EditionIsTheMainlandOneWhenPkgMinorNamesChina)
{
    struct Case {
        const char* pkgMinor;
        bool china;
    };
    // The name only has to contain "china", in either case, so "mainland-china" matches and an
    // empty name does not.
    for (const Case& c : {Case{"CHINA", true}, Case{"mainland-china", true}, Case{"international", false},
                          Case{"", false}}) {
        SCOPED_TRACE(c.pkgMinor);
        // Also replaces the changed text that the previous child left on disk, since a child
        // shares the files but not the memory of its parent.
        writeBytes(programFile("config.ini"), QByteArray("[Version]\nPkgMinor=") + c.pkgMinor + "\n");
        // The child exits with 10 for the China edition, 11 for another and 1 if an answer changed
        // after the file was rewritten or the name was wrong. An empty name need not stay the
        // same, only the edition: "" gives false twice and exits with 11. The parent must not ask
        // for the edition itself, or its children would inherit the remembered answer.
        EXPECT_EXIT(
            {
                const bool first = parser_.isChinaPkg();
                const QString name = parser_.pkgMinorName();
                writeBytes(programFile("config.ini"), "[Version]\nPkgMinor=china-changed\n");
                const bool kept = parser_.isChinaPkg() == first &&
                                  (name.isEmpty() || parser_.pkgMinorName() == name);
                _exit(kept && name == c.pkgMinor ? (first ? 10 : 11) : 1);
            },
            testing::ExitedWithCode(c.china ? 10 : 11), "");
    }
}

}  // namespace
}  // namespace studiotest
