#pragma once

#include <QImage>
#include <QQuickItem>
#include <QString>

#include <memory>

// Shows the pictures of an edit preview item (EditVideoItem) as they were
// before the effects: `start` connects it to any object with the signals
// updateOrgFrameSig(QImage) and stateChangedSig(int). It decodes nothing.
class EditViewItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename)
public:
    explicit EditViewItem(QQuickItem* parent = nullptr);
    ~EditViewItem() override;

public slots:
    void setFilename(QString filename);
    QString filename();
    void refresh();
    void setWindowsSize(int width, int height);
    void setWindowsSize2(int x, int y, int width, int height);
    void setBackground(QString filename);
    void start(QObject* source);
    void stop();
    void updateOrgFrameSlot(QImage image);
    void stateChangedSlot(int state);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    struct Content;
    std::unique_ptr<Content> content_;
};
