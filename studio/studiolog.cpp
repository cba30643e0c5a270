#include "studio/studiolog.h"

#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcCommand, "lumet.command")
Q_LOGGING_CATEGORY(lcStartup, "lumet.startup")
Q_LOGGING_CATEGORY(lcSettings, "lumet.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSystemInfo, "lumet.systeminfo", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUtils, "lumet.utils")

namespace studio {

QString redactedCommand(const QString& commandLine)
{
    // The value after the option, quoted or bare, as the command line splits it.
    static const QRegularExpression secret(
        QStringLiteral("(-{1,2}daemonsecret(?:\\s+|=))(\"[^\"]*\"|\\S+)"));
    QString text = commandLine;
    return text.replace(secret, QStringLiteral("\\1<redacted>"));
}

}  // namespace studio
