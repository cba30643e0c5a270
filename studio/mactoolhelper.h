#pragma once

#include <QObject>

// The user interface's handle on the system's quit request (context
// property "macToolHelper"): quitSig is raised when the system asks the
// application to quit.
class MacToolHelper : public QObject {
    Q_OBJECT
public:
    explicit MacToolHelper(QObject* parent = nullptr);

signals:
    void quitSig();
};
