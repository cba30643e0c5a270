/*
 * Checks how Translator maps language numbers to names and .qm resources, and what the
 * application's texts become once a language is loaded. The tests share the one object behind
 * Translator::getInstance(), so those that call loadLanguage go back to English at the end. Loaded
 * texts are asked for through QCoreApplication::translate, while the check for German gaps loads
 * the .qm file into a QTranslator of its own. The last test also changes the message handler and
 * logging rules, which belong to the whole process.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTranslator>

#include <string>
#include <vector>

#include "studio/translator.h"

namespace {

TEST(Translator, MapsTheTenLanguagesBothWays)
{
    struct Case {
        int index;
        const char* name;
        const char* resource;
    };
    // Number, name and file have to agree row by row: "Japanese" gives 1, and 1 gives back
    // "Japanese" and :/lang/tv_jp.qm.
    const Case cases[] = {
        {0, "English", ":/lang/tv_en.qm"},     {1, "Japanese", ":/lang/tv_jp.qm"},
        {2, "German", ":/lang/tv_de.qm"},      {3, "French", ":/lang/tv_fr.qm"},
        {4, "Portuguese", ":/lang/tv_pt.qm"},  {5, "Spanish", ":/lang/tv_es.qm"},
        {6, "Italian", ":/lang/tv_it.qm"},     {7, "ChineseTrad", ":/lang/tv_zh_tw.qm"},
        {8, "Korean", ":/lang/tv_kr.qm"},      {9, "ChineseSimp", ":/lang/tv_zh_cn.qm"},
    };
    const Translator* translator = Translator::getInstance();
    for (const Case& c : cases) {
        EXPECT_EQ(translator->getLanguageFromString(c.name), c.index);
        EXPECT_EQ(translator->getLanguageString(c.index).toStdString(), c.name);
        EXPECT_EQ(translator->getLanguageQrcPath(c.index).toStdString(), c.resource);
        // Every file the table names is among the resources.
        EXPECT_TRUE(QFile::exists(c.resource)) << c.resource;
        // The source text lies beside the compiled file: :/lang/tv_de.ts for :/lang/tv_de.qm.
        EXPECT_TRUE(QFile::exists(QString(c.resource).replace(".qm", ".ts"))) << c.resource;
    }
}

TEST(Translator, AnythingElseIsEnglish)
{
    const Translator* translator = Translator::getInstance();
    // Names must match exactly, with case and outer blanks counted: "German" is 2, but "german"
    // falls to 0.
    for (const char* name : {"german", "GERMAN", "", "Klingon", " English", "ChineseSimp "}) {
        EXPECT_EQ(translator->getLanguageFromString(name), 0) << '"' << name << '"';
    }
    // -1 and 10 are the nearest numbers outside the valid range of 0 to 9.
    for (int index : {-1, 10, 42}) {
        EXPECT_EQ(translator->getLanguageString(index), "English") << index;
        EXPECT_EQ(translator->getLanguageQrcPath(index), ":/lang/tv_en.qm") << index;
    }
}

// The texts the menus, dialogs and buttons share, as qml/lang/SharedTexts.js
// lists them.
QStringList sharedTexts()
{
    QFile list(LUMET_QML_SOURCE_DIR "/lang/SharedTexts.js");
    EXPECT_TRUE(list.open(QIODevice::ReadOnly));
    // The captured text is a run of characters other than quote and backslash, or of a backslash
    // with the character after it, so an escaped quote does not end it. The raw string needs its
    // own delimiter because the pattern contains a parenthesis followed by a quote.
    static const QRegularExpression entry(QStringLiteral(R"re(QT_TRANSLATE_NOOP\("shared", "((?:[^"\\]|\\.)*)"\))re"));
    QStringList texts;
    auto matches = entry.globalMatch(QString::fromUtf8(list.readAll()));
    while (matches.hasNext()) {
        // The list writes a quote as \", but translations are looked up by the bare text. Other
        // escapes stay as written.
        texts << matches.next().captured(1).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    }
    return texts;
}

TEST(Translator, EverySharedTextHasAGermanTranslation)
{
    const QStringList texts = sharedTexts();
    // Without a floor on the count, a pattern that no longer fits the list would find no texts and
    // so none missing.
    ASSERT_GT(texts.size(), 50);
    QTranslator german;
    ASSERT_TRUE(german.load(":/lang/tv_de.qm"));
    QStringList missing;
    for (const QString& text : texts) {
        // QTranslator gives an empty string for a text it lacks, whereas
        // QCoreApplication::translate would give back the source text and hide the gap.
        if (german.translate(Translator::sharedContext(), text.toUtf8().constData()).isEmpty()) {
            missing << text;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "no German for: " << missing.join(", ").toStdString();
    EXPECT_EQ(german.translate(Translator::sharedContext(), "Cancel"), "Abbrechen");
}

// Script code of a form (NameForm.ui.qml) asks with the context "NameForm";
// its texts are collected under "NameForm.ui".
TEST(Translator, ScriptTextsOfAFormFindTheirTranslations)
{
    Translator* translator = Translator::getInstance();
    translator->loadLanguage(QStringLiteral("German"));
    EXPECT_EQ(QCoreApplication::translate("VideoCompressTabPageForm", "Compressing"), "Komprimierung");
    EXPECT_EQ(QCoreApplication::translate("VideoCompressTabPageForm.ui", "Compressing"), "Komprimierung");
    // The shared context still comes last.
    EXPECT_EQ(QCoreApplication::translate("VideoCompressTabPageForm", "Cancel"), "Abbrechen");
    translator->loadLanguage(QStringLiteral("English"));
    // The source text coming back shows that the German translation no longer answers.
    EXPECT_EQ(QCoreApplication::translate("VideoCompressTabPageForm", "Compressing"), "Compressing");
}

// The file dialog and Qt's other texts come in the interface's language from
// Qt's own translations; the interface's shared texts do not stand in.
TEST(Translator, QtsOwnTextsFollowTheLanguage)
{
    struct Case {
        const char* language;
        const char* lookIn;
    };
    Translator* translator = Translator::getInstance();
    for (const Case& c : {Case{"German", "Suchen in:"}, Case{"Korean", "다음에서 찾기:"},
                          Case{"ChineseTrad", "尋找於："}, Case{"English", "Look in:"}}) {
        translator->loadLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), c.lookIn) << c.language;
    }
    translator->loadLanguage(QStringLiteral("German"));
    // Under German this request gets its source text back, unlike "Cancel" in a form's context,
    // which is found among the shared texts.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Add File"), "Add File");
    translator->loadLanguage(QStringLiteral("English"));
}

// A Qt message handler is a plain function without user data, so what it collects has to live
// outside the test.
std::vector<std::string> untranslatedLines;

// While installed, it drops messages of other categories instead of passing them on.
void keepUntranslated(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, "lumet.translator.untranslated") == 0) {
        untranslatedLines.push_back(message.toStdString());
    }
}

// The log that a tour of the screens reads to find texts a language lacks:
// the interface's own contexts, only while a translation is loaded.
TEST(Translator, NamesEachTextTheLoadedLanguageLacks)
{
    QLoggingCategory::setFilterRules(QStringLiteral("lumet.translator.untranslated.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(keepUntranslated);
    untranslatedLines.clear();
    Translator* translator = Translator::getInstance();
    // Chosen twice, the language is still asked once for each text.
    translator->loadLanguage(QStringLiteral("German"));
    translator->loadLanguage(QStringLiteral("German"));
    // Only this request may be logged: the next one uses a context of Qt's own, "Cancel" has a
    // German text, and the last comes after the change to English.
    QCoreApplication::translate("AIDialogs", "A text nobody translated");
    QCoreApplication::translate("QFileDialog", "All Files (*)");
    QCoreApplication::translate("AIDialogs", "Cancel");
    translator->loadLanguage(QStringLiteral("English"));
    QCoreApplication::translate("AIDialogs", "Another text nobody translated");
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(untranslatedLines, std::vector<std::string>{"AIDialogs | A text nobody translated"});
}

}  // namespace
