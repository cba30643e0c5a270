#pragma once

#include <QString>

namespace studio {

// The application-support folder, as every program of the system resolves
// it ($XDG_DATA_HOME/Tarvio_Nuvex); never Qt's own guess for the location.
QString supportFolder();

// A path inside it: supportPath("config/config.ini").
QString supportPath(const QString& relative);

}  // namespace studio
