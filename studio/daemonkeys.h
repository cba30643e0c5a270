#pragma once

#include <QObject>
#include <QString>

// What the user interface needs to start lumetd and sign its requests
// (context property "daemonKeys"), without the keys ever being written in
// QML: they are read from the per-install secrets file that lumetd and the
// tools share, and only digests leave this object.
class DaemonKeys : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString program READ program CONSTANT)
    Q_PROPERTY(QString appKey READ appKey CONSTANT)
    Q_PROPERTY(bool valid READ valid CONSTANT)
public:
    explicit DaemonKeys(QObject* parent = nullptr);

    // The daemon's program name beside the application: "lumetd", or the
    // one path component in LUMET_DAEMON_NAME (tests run a daemon of their
    // own name beside any other).
    static QString programName();

    QString program() const { return programName(); }
    QString appKey() const { return appKey_; }
    bool valid() const { return !appSecret_.isEmpty(); }

    // The start token for -daemonsecret: MD5 of t, the secret and t reversed.
    Q_INVOKABLE QString startToken(const QString& timestamp) const;
    // A request signature: MD5 of the secret, `text` and the secret.
    Q_INVOKABLE QString requestSign(const QString& text) const;

private:
    QString appKey_;
    QString appSecret_;
};
