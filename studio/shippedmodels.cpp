#include "studio/shippedmodels.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "studio/configparser.h"
#include "studio/settingsfiles.h"
#include "studio/studiolog.h"

namespace studio {
namespace {

// A model as the model manager checks it: the file whose digest tells that
// the model is the expected one, the setting that names the digest, and what
// of the model folder makes up the model.
struct ShippedModel {
    const char* probe;
    const char* digestKey;
    const char* item;
};

constexpr ShippedModel kShippedModels[] = {
    {"ggml-base.bin", "text_md5", "ggml-base.bin"},
    {"2stems/variables/variables.data-00000-of-00001", "vocal_md5", "2stems"},
};

QString md5Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        return {};
    }
    return QString::fromLatin1(hash.result().toHex());
}

bool removeItem(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        return QDir(path).removeRecursively();
    }
    return (!info.exists() && !info.isSymLink()) || QFile::remove(path);
}

bool copyItem(const QString& from, const QString& to)
{
    if (!QFileInfo(from).isDir()) {
        return QFile::copy(from, to);
    }
    if (!QDir().mkpath(to)) {
        return false;
    }
    const QStringList names = QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!copyItem(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name)) {
            return false;
        }
    }
    return true;
}

// Copied under a name of its own first: a start that ends half-way leaves no
// half model under the model's name.
bool install(const QString& item)
{
    const QString folder = app_ai_model_data_file(QString());
    const QString target = folder + QLatin1Char('/') + item;
    const QString staging = target + QStringLiteral(".shipped");
    const bool done = QDir().mkpath(folder) && removeItem(staging) &&
                      copyItem(local_file(QStringLiteral("model/") + item), staging) && removeItem(target) &&
                      QDir().rename(staging, target);
    if (!done) {
        removeItem(staging);
    }
    return done;
}

}  // namespace

void installShippedModels()
{
    const ConfigParser settings;
    for (const ShippedModel& model : kShippedModels) {
        const QString probe = QString::fromLatin1(model.probe);
        const QString expected =
            settings.getConfig(QString::fromLatin1(model.digestKey), QString(), QStringLiteral("ai_model"))
                .trimmed()
                .toLower();
        if (expected.isEmpty() || md5Of(app_ai_model_data_file(probe)) == expected ||
            md5Of(local_file(QStringLiteral("model/") + probe)) != expected) {
            continue;
        }
        const QString item = QString::fromLatin1(model.item);
        if (install(item)) {
            qCInfo(lcUtils).noquote() << "installed the shipped model" << item;
        } else {
            qCWarning(lcUtils).noquote() << "the shipped model" << item << "could not be copied into"
                                         << app_ai_model_data_file(QString());
        }
    }
}

}  // namespace studio
