#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include "studio/qmlutils.h"
#include "studio/shippedmodels.h"
#include "studiofolders.h"

namespace studiotest {
namespace {

const QByteArray kSpeech = "speech model shipped\n";
const QByteArray kStems = "separation model shipped\n";
const QString kProbe = "model/2stems/variables/variables.data-00000-of-00001";

QByteArray md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// A model of each kind beside the program, and the program's settings
// naming their digests (in either case, as an installer may write them).
class ShippedModels : public StudioFolders {
protected:
    void ship()
    {
        writeBytes(programFile("model/ggml-base.bin"), kSpeech);
        writeBytes(programFile("model/2stems/checkpoint"), "model_checkpoint_path: \"model\"\n");
        writeBytes(programFile(kProbe), kStems);
        writeBytes(programFile("config.ini"),
                   "[ai_model]\ntext_md5=" + md5(kSpeech) + "\nvocal_md5=" + md5(kStems).toUpper() + "\n");
    }
    QStringList leftovers() const
    {
        return QDir(supportFile("model")).entryList({"*.shipped"}, QDir::AllEntries | QDir::Hidden);
    }
};

TEST_F(ShippedModels, FirstStartPutsThemWhereTheModelManagerLooks)
{
    ship();
    QmlUtils().appConfigInit();
    EXPECT_EQ(readBytes(supportFile("model/ggml-base.bin")), kSpeech);
    EXPECT_EQ(readBytes(supportFile(kProbe)), kStems);
    EXPECT_EQ(readBytes(supportFile("model/2stems/checkpoint")), "model_checkpoint_path: \"model\"\n");
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(ShippedModels, AModelOtherThanTheExpectedOneIsReplacedAndTheExpectedOneKept)
{
    ship();
    QmlUtils().appConfigInit();
    // A transfer that broke off left half a speech model; the separation
    // model is whole, with a file of the user's beside it.
    writeBytes(supportFile("model/ggml-base.bin"), kSpeech.left(5));
    writeBytes(supportFile("model/2stems/notes.txt"), "mine");
    studio::installShippedModels();
    EXPECT_EQ(readBytes(supportFile("model/ggml-base.bin")), kSpeech);
    EXPECT_EQ(readBytes(supportFile("model/2stems/notes.txt")), "mine");

    // A damaged separation model is replaced as a whole.
    writeBytes(supportFile(kProbe), "damaged");
    QFile::remove(supportFile("model/2stems/checkpoint"));
    studio::installShippedModels();
    EXPECT_EQ(readBytes(supportFile(kProbe)), kStems);
    EXPECT_TRUE(QFileInfo::exists(supportFile("model/2stems/checkpoint")));
    EXPECT_FALSE(QFileInfo::exists(supportFile("model/2stems/notes.txt")));
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(ShippedModels, AModelTheSettingsExpectFromElsewhereIsLeftToTheDownload)
{
    ship();
    // The user's settings name the digests of other models (a model
    // server's): neither the user's files nor the missing model are touched.
    writeBytes(supportFile("config/config.ini"),
               "[ai_model]\ntext_md5=" + md5("other speech") + "\nvocal_md5=" + md5("other stems") + "\n");
    writeBytes(supportFile("model/ggml-base.bin"), "other speech, half");
    QmlUtils().appConfigInit();
    EXPECT_EQ(readBytes(supportFile("model/ggml-base.bin")), "other speech, half");
    EXPECT_FALSE(QFileInfo::exists(supportFile("model/2stems")));

    // No digest at all: nothing counts as the model, nothing is installed.
    writeBytes(supportFile("config/config.ini"), "[ai_model]\ntext_md5=\nvocal_md5=\n");
    writeBytes(programFile("config.ini"), "[ai_model]\n");
    studio::installShippedModels();
    EXPECT_EQ(readBytes(supportFile("model/ggml-base.bin")), "other speech, half");
    EXPECT_FALSE(QFileInfo::exists(supportFile("model/2stems")));
}

TEST_F(ShippedModels, AModelFolderThatCannotBeWrittenLeavesTheStartGoingOn)
{
    ship();
    writeBytes(supportFile("model"), "a file where the folder should be");
    QmlUtils().appConfigInit();
    EXPECT_EQ(readBytes(supportFile("model")), "a file where the folder should be");
    EXPECT_TRUE(QFileInfo(supportFile("data")).isDir());
}

}  // namespace
}  // namespace studiotest
