#pragma once

#include <QObject>
#include <QString>

namespace multimedia {

// What the screens ask about a media file, as compact JSON with sorted keys.
class MediaTools : public QObject {
    Q_OBJECT
public:
    explicit MediaTools(QObject* parent = nullptr) : QObject(parent) {}

    // The start-up hook of the application; nothing needs preparing here.
    static void sdkInit() {}

public slots:
    // Probes on the calling thread within SourceProbe::callerWait: a source
    // that has not answered by then (a network address at once) is described
    // as one that does not open. "" when the JSON cannot be built.
    QString getFileInfo(const QString& filename);
    bool isSupportGpu() { return true; }
};

}  // namespace multimedia
