#pragma once

#include <QObject>
#include <QString>

// Reads and writes SRT subtitle files for the subtitle screens, which edit
// them as the JSON list {"subtitles":[{end_time, index, start_time, text}]}.
class SrtTool : public QObject {
    Q_OBJECT
public:
    explicit SrtTool(QObject* parent = nullptr) : QObject(parent) {}

public slots:
    QString srt2json(const QString& srt);
    // "" for text that is not a JSON object.
    QString json2srt(const QString& json);
    bool save2file(const QString& content, const QString& savepath);
    // "" when the file cannot be opened.
    QString readFile(const QString& filepath);
};
