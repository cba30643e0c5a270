/*
 * Loads the key pair once, in the constructor, and hashes text framed by the secret from then on.
 * If loading reports an error, both keys stay empty and valid() is false. The signing methods
 * still return a digest in that state, so valid() has to be checked before one is used.
 */
#include "studio/daemonkeys.h"

#include <algorithm>
#include <string>

#include "service/conf/secrets.h"
#include "studio/md5.h"
#include "studio/studiolog.h"

DaemonKeys::DaemonKeys(QObject* parent) : QObject(parent)
{
    std::string error;
    conf::Secrets secrets = conf::loadSecrets(conf::secretsPath(), error);
    if (!error.empty()) {
        qCWarning(lcStartup) << "no daemon keys:" << QString::fromStdString(error);
        return;
    }
    appKey_ = QString::fromStdString(secrets.appKey);
    appSecret_ = QString::fromStdString(secrets.appSecret);
}

QString DaemonKeys::programName()
{
    const QString name = QString::fromLocal8Bit(qgetenv("LUMET_DAEMON_NAME"));
    // A slash or a dot name would lead away from the application's folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char(' '))) {
        return QStringLiteral("lumetd");
    }
    return name;
}

QString DaemonKeys::startToken(const QString& timestamp) const
{
    QString reversed = timestamp;
    std::reverse(reversed.begin(), reversed.end());
    // For the timestamp "12" the hashed text is "12", the secret, then "21".
    return MD5::hex((timestamp + appSecret_ + reversed).toUtf8());
}

QString DaemonKeys::requestSign(const QString& text) const
{
    return MD5::hex((appSecret_ + text + appSecret_).toUtf8());
}
