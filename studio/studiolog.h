#pragma once

#include <QLoggingCategory>

// The application's diagnostics, one category per concern.
Q_DECLARE_LOGGING_CATEGORY(lcCommand)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
// The settings files and objects; their debug lines (one per lookup) are off
// unless QT_LOGGING_RULES turns them on.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcSystemInfo)
Q_DECLARE_LOGGING_CATEGORY(lcUtils)

namespace studio {

// The command line with every secret argument replaced, for a log line: the
// daemon's start token must never reach a log.
QString redactedCommand(const QString& commandLine);

}  // namespace studio
