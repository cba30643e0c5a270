#pragma once

#include <QObject>
#include <QString>

// One short text file encrypted with AES-128-CBC (PKCS#7 padding, no header).
// The key and IV are per-install secrets of the settings folder.
class CryptoFile : public QObject {
    Q_OBJECT
public:
    explicit CryptoFile(QObject* parent = nullptr) : QObject(parent) {}

    // The most text `writeFile` stores: its ciphertext still fits in what
    // `readFile` reads.
    static constexpr int kMaxTextBytes = 65535;

public slots:
    // "" when the file cannot be opened, is damaged or was written with
    // another key.
    QString readFile(const QString& path);
    // Refuses (and leaves the file alone) a text over kMaxTextBytes.
    void writeFile(const QString& path, const QString& content);
};
