/*
 * Creates small QML objects in a real engine whose bindings and functions call ConfigParser and
 * QmlUtils, which shows that the methods can be reached from QML and that their default arguments
 * work there. The fixture publishes both objects as context properties, and create() wraps a
 * test's QML text in a QtObject. Bindings are evaluated during creation, so the tests read those
 * results as properties first and then invoke the object's function for calls that must run in
 * sequence.
 */
#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

#include "studio/configparser.h"
#include "studio/qmlutils.h"
#include "studiofolders.h"

namespace studiotest {
namespace {

// The screens reach both objects by name from QML, leaving out the
// arguments that have defaults.
class QmlInterface : public StudioFolders {
protected:
    void SetUp() override
    {
        StudioFolders::SetUp();
        // The folders are made here because appConfigInit() is not run in these tests; without
        // tmp, textToImage() would return an empty path.
        QDir().mkpath(supportFile("config"));
        QDir().mkpath(supportFile("tmp"));
        // The names must be in the root context before create() runs, since bindings look them up
        // while the object is being built.
        engine_.rootContext()->setContextProperty("configParser", &parser_);
        engine_.rootContext()->setContextProperty("qmlUtils", &utils_);
    }

    // Returns an object owned by the caller, or null when the text does not compile. The
    // expectation records the error but does not stop the test, so callers assert on the pointer
    // before using it.
    std::unique_ptr<QObject> create(const QByteArray& body)
    {
        QQmlComponent component(&engine_);
        component.setData("import QtQml 2.15\nQtObject {\n" + body + "\n}\n", QUrl("qrc:/interface.qml"));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_NE(object, nullptr) << component.errorString().toStdString();
        return object;
    }

    QQmlEngine engine_;
    ConfigParser parser_;
    QmlUtils utils_;
};

TEST_F(QmlInterface, SettingsAreReadAndStoredWithTheirDefaultArguments)
{
    // The properties hold the values from before store() runs, so showAgain is still true although
    // store() switches it off.
    auto object = create(R"(
        property string language: configParser.getLanguage()
        property string lang: configParser.getConfig("lang")
        property string fallback: configParser.getConfig("absent", "dflt")
        property bool flag: configParser.getBoolConfig("absent")
        property bool showAgain: configParser.getVideoEditorApplyToAllShowAgain()
        property string model: configParser.getapp_ai_model_data_file("")
        property bool windows: configParser.isWin32Platform()
        function store() {
            configParser.saveConfig("location", "/out", "video_compress")
            configParser.saveBoolConfig("isJoin", true, "UE")
            configParser.saveTempConfig("gpu", "N", "common")
            configParser.saveVideoEditorApplyToAllShowAgain()
            configParser.setCompressorGlobalConfig('{"compression_quality":2}')
            return configParser.getConfig("location", "", "video_compress") + "|" + configParser.isJoinUE() + "|" +
                   configParser.getTempConfig("gpu", "Y", "common") + "|" + configParser.getCompressorGlobalConfig()
        })");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("language").toString(), "English");
    EXPECT_EQ(object->property("lang").toString(), "");
    EXPECT_EQ(object->property("fallback").toString(), "dflt");
    EXPECT_FALSE(object->property("flag").toBool());
    EXPECT_TRUE(object->property("showAgain").toBool());
    EXPECT_EQ(object->property("model").toString(), supportFile("model"));
    EXPECT_FALSE(object->property("windows").toBool());

    QVariant stored;
    // A QML function without type annotations returns a QVariant, so the return argument must be
    // declared with that type for the call to match.
    ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "store", Q_RETURN_ARG(QVariant, stored)));
    EXPECT_EQ(stored.toString(), R"(/out|true|N|{"compression_quality":2})");
    // The exact comparison also proves that the other values saved by store() did not go into the
    // program folder's file.
    EXPECT_EQ(readBytes(programFile("config.ini")), "[video_editor]\napplyToAllNotShowAgain=0\n");
}

TEST_F(QmlInterface, UtilitiesAnswerWithTheirOwnTypes)
{
    auto object = create(R"(
        property int versionType: qmlUtils.getVersionType()
        property bool international: qmlUtils.isInternationalVersion()
        property string picture: qmlUtils.textToImage("A", 20, false, false, false, "#000000", "DejaVu Sans", 30, 30)
        property string named: qmlUtils.textToImage("A", 20, false, false, false, "#000000", "DejaVu Sans", 30, 30, "n")
        property double estimate: qmlUtils.getEstimatedBitrateForEdit("1920*1080", "H264", 2000)
        property string files: qmlUtils.getDirFiles("/nonexistent")
        property string decoded: qmlUtils.urlDecode("a%20b")
        function tweak() {
            qmlUtils.alphaTitleBarButton(null)
            qmlUtils.alphaTitleBarButton(null, true, true, true)
            qmlUtils.closeMacContainerForWindow(null)
            qmlUtils.openPath2("/")
            return true
        })");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("versionType").toInt(), 4);
    EXPECT_TRUE(object->property("international").toBool());
    EXPECT_EQ(object->property("picture").toString(), supportFile("tmp/tmp_image.png"));
    EXPECT_EQ(object->property("named").toString(), supportFile("tmp/n.png"));
    // 2000 ms are 2 seconds, at 2200 for this size and codec, times 128: 563200. The product is a
    // whole number, so comparing doubles exactly works.
    EXPECT_EQ(object->property("estimate").toDouble(), 2.0 * 2200 * 128);
    EXPECT_EQ(object->property("files").toString(), "[]");
    EXPECT_EQ(object->property("decoded").toString(), "a b");
    QVariant tweaked;
    ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "tweak", Q_RETURN_ARG(QVariant, tweaked)));
    // A script error in one of the calls would end tweak() before its return statement and leave
    // the result false.
    EXPECT_TRUE(tweaked.toBool());
}

}  // namespace
}  // namespace studiotest
