#include "studio/studiolog.h"

#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcCommand, "lumet.command")
Q_LOGGING_CATEGORY(lcStartup, "lumet.startup")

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
