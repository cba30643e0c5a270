/*
 * Reads and writes ini settings in throwaway folders and checks which of three files answers a
 * lookup. The tests write raw bytes into the program's, the user's or the net layer's file, then
 * ask for a key either through all the layers or in one named file. Files are read back byte for
 * byte after a save, so section names and path handling show exactly.
 */
#include <QDir>
#include <QTextCodec>

#include "studio/settingsfiles.h"
#include "studio/supportfolder.h"
#include "studiofolders.h"
#include "support/testsupport.h"

namespace studiotest {
namespace {

using SettingsFiles = StudioFolders;

// Turning the answer into text makes an absent key and an empty value look alike, so the checks
// for absence call dataFromIni directly and ask isNull().
QString layered(const char* key, const char* group = "")
{
    return dataFromIni(QString::fromLatin1(key), QString::fromLatin1(group)).toString();
}

TEST_F(SettingsFiles, LookupTakesTheFirstLayerHoldingTheValue)
{
    // lang and onlyProgram stand in this lowest layer alone, while shared and location recur in
    // the user's file with other values, which shows that layers are merged key by key, not file
    // by file.
    writeBytes(programFile("config.ini"), "[default]\nlang=German\nshared=program\nonlyProgram=p\n"
                                          "[video_compress]\nlocation=/program/out\n");
    writeBytes(supportFile("config/config.ini"), "[default]\nshared=user\n[video_compress]\nlocation=/user/out\n");
    EXPECT_EQ(layered("lang"), "German");
    EXPECT_EQ(layered("shared"), "user");
    EXPECT_EQ(layered("location", "video_compress"), "/user/out");
    EXPECT_TRUE(dataFromIni("absent", "").isNull());

    // Once the net layer exists its values win over both; where it has none
    // the others still answer.
    writeBytes(supportFile("pellicor_netconfig.ini"), "[default]\nshared=net\n");
    // The path is given once the file exists; without one net_config() is empty, as the test of
    // the paths expects.
    EXPECT_EQ(net_config(), supportFile("pellicor_netconfig.ini"));
    EXPECT_EQ(layered("shared"), "net");
    EXPECT_EQ(layered("onlyProgram"), "p");
}

TEST_F(SettingsFiles, AKeyWithoutGroupLivesInTheSectionNamedDefault)
{
    // A key at the top of the file (no section) is not the default section's.
    writeBytes(supportFile("config/config.ini"), "top=1\n[default]\nkept=2\n");
    EXPECT_TRUE(dataFromIni("top", "").isNull());
    EXPECT_EQ(layered("kept"), "2");

    const QString file = supportFile("config/written.ini");
    // The config folder is there already because config.ini was written into it above; saveToIni
    // does not make a missing support folder.
    EXPECT_TRUE(saveToIni("key", "value", file, ""));
    EXPECT_EQ(readBytes(file), "[default]\nkey=value\n");
}

TEST_F(SettingsFiles, CommaListsComeBackAsListsAndValuesKeepTheirText)
{
    const QString file = programFile("values.ini");
    // Unquoted commas split a value into a list. The quotes round the url are dropped on reading,
    // and the = signs after the first belong to the value.
    writeBytes(file, "[g]\nlist=a,b,c\nurl=\"https://example.org/a?b=c&d=e\"\nword=Grüße\n");
    EXPECT_EQ(dataFromIni("list", file, "g").toStringList(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(dataFromIni("url", file, "g").toString(), "https://example.org/a?b=c&d=e");
    EXPECT_EQ(dataFromIni("word", file, "g").toString(), QString::fromUtf8("Grüße"));
    EXPECT_FALSE(dataFromIni("word", programFile("missing.ini"), "g").isValid());
}

TEST_F(SettingsFiles, AFileWrittenInUtf16IsReadOnTheSecondTry)
{
    const QString text = QString::fromUtf8("[Version]\r\nPkgMinor=mainland-china\r\nName=Grüße\r\n");
    struct Case {
        const char* codec;
        bool byteOrderMark;
    };
    // The last case has no mark, so nothing but the bytes themselves tells that it is UTF-16.
    for (const Case& form : {Case{"UTF-16LE", true}, Case{"UTF-16BE", true}, Case{"UTF-16LE", false}}) {
        SCOPED_TRACE(std::string(form.codec) + (form.byteOrderMark ? " with mark" : " without mark"));
        QTextCodec* codec = QTextCodec::codecForName(form.codec);
        QByteArray bytes = codec->fromUnicode(text);
        // Any mark the codec wrote by itself is taken off first, so that byteOrderMark alone
        // decides whether the file has one.
        if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
            bytes = bytes.mid(2);
        }
        if (form.byteOrderMark) {
            // Encoding U+FEFF gives the mark in the codec's own byte order: ff fe for UTF-16LE.
            // The last two bytes are right even if the codec puts a mark of its own in front.
            bytes.prepend(codec->fromUnicode(QString(QChar(0xfeff))).right(2));
        }
        writeBytes(programFile("config.ini"), bytes);
        EXPECT_EQ(dataFromIni("PkgMinor", local_config(), "Version").toString(), "mainland-china");
        EXPECT_EQ(layered("Name", "Version"), QString::fromUtf8("Grüße"));
    }
}

TEST_F(SettingsFiles, PathsNameTheProgramSupportModelAndTemporaryFolders)
{
    const QString support = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/Tarvio_Nuvex";
    EXPECT_EQ(local_file("config.ini"), program_ + "/config.ini");
    EXPECT_EQ(local_config(), program_ + "/config.ini");
    EXPECT_EQ(appdata_file("data/nuvex.db"), support + "/data/nuvex.db");
    EXPECT_EQ(appdata_config(), support + "/config/config.ini");
    EXPECT_EQ(app_ai_model_data_file(""), support + "/model");
    EXPECT_EQ(app_ai_model_data_file("ggml-base.bin"), support + "/model/ggml-base.bin");
    EXPECT_EQ(net_config(), "");
    EXPECT_TRUE(temp_file("").endsWith("/"));
    EXPECT_EQ(correct_path("C:\\a\\b/c"), "C:/a/b/c");
}

TEST_F(SettingsFiles, SaveToIniOnABackslashPathWritesTheSlashPath)
{
    const QString folder = QString::fromStdString(lumettest::makeTempDir("backslash"));
    // A backslash is an ordinary character in a Linux file name, so an unconverted path would not
    // produce the s.ini read below.
    ASSERT_TRUE(saveToIni("k", "v", QString(folder).replace('/', '\\') + "\\s.ini", "grp"));
    EXPECT_EQ(readBytes(folder + "/s.ini"), "[grp]\nk=v\n");
}

TEST_F(SettingsFiles, AMissingSupportFolderIsNotMadeAndTheWriteFails)
{
    EXPECT_FALSE(saveToIni("lang", "German", ""));
    EXPECT_FALSE(QDir(studio::supportFolder()).exists());
    EXPECT_TRUE(dataFromIni("lang", "").isNull());
}

TEST_F(SettingsFiles, ADamagedFileReadsAsNoValue)
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i) {
        // The factor is odd, so the pattern runs through all 256 byte values (0, 239, 222 and so
        // on), zero bytes and line ends included, and is the same on every run.
        garbage.append(char((i * 7919) & 0xff));
    }
    writeBytes(programFile("config.ini"), garbage);
    writeBytes(supportFile("config/config.ini"), garbage.mid(100) + garbage);
    EXPECT_TRUE(dataFromIni("lang", "").isNull());
    EXPECT_TRUE(dataFromIni("PkgMinor", "Version").isNull());
}

}  // namespace
}  // namespace studiotest
