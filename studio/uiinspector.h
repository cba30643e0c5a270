#pragma once

#include <QFileSystemWatcher>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class QQuickWindow;

// For the layout tests only: with LUMET_UITEST_INSPECT naming a folder, a
// file "request" written there (its text a token) is answered with
// "dump-<token>.json": every shown window with, for each shown text, the
// width it needs and the box it has, and for each text and control its
// place in window coordinates. Walking the item tree in the process answers
// in milliseconds what the accessibility bus answers in minutes.
class UiInspector : public QObject {
    Q_OBJECT

public:
    // Starts one inspector when the variable is set; otherwise does nothing.
    static void installFromEnvironment(QObject* parent);

    UiInspector(const QString& folder, QObject* parent);

    // The shown windows, as the dump's JSON.
    static QJsonObject describeWindows();

private:
    void take();
    void answer();
    static QJsonObject describeWindow(QQuickWindow* window);

    QString folder_;
    QFileSystemWatcher watcher_;
    // The request being answered: its answer waits for a frame of every
    // shown window, so that what was laid out since has been polished.
    QString token_;
    int framesAwaited_ = 0;
    QList<QMetaObject::Connection> frameConnections_;
};
