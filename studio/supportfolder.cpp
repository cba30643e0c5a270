/*
 * Joins relative paths with a slash to the application-support folder that
 * multimedia::applicationSupportDir() gives, converted to QString.
 */
#include "studio/supportfolder.h"

#include "multimedia/base/platform.h"

namespace studio {

QString supportFolder()
{
    return QString::fromStdString(multimedia::applicationSupportDir());
}

QString supportPath(const QString& relative)
{
    return supportFolder() + QLatin1Char('/') + relative;
}

}  // namespace studio
