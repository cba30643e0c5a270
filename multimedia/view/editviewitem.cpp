/*
 * Keeps the latest picture pushed to it and draws it through one scene graph image node. Frames,
 * state changes and backgrounds are stored in the shared Content and request a repaint;
 * updatePaintNode later turns them into a texture and a rectangle. The size setters only store
 * values, so they show at a later repaint.
 */
#include "multimedia/view/editviewitem.h"

#include "multimedia/view/playeritem.h"

#include <QQuickWindow>
#include <QSGImageNode>

struct EditViewItem::Content {
    QImage image;
    QString fileName;
    int paintX = 0;
    int paintY = 0;
    int paintWidth = 100;
    int paintHeight = 100;
    int sourceState = 0;
};

EditViewItem::EditViewItem(QQuickItem* parent) : QQuickItem(parent), content_(std::make_unique<Content>())
{
    setFlag(ItemHasContents, true);
}

EditViewItem::~EditViewItem() = default;

void EditViewItem::setFilename(QString filename) { content_->fileName = filename; }

QString EditViewItem::filename() { return content_->fileName; }

void EditViewItem::refresh() { update(); }

void EditViewItem::setWindowsSize(int width, int height)
{
    content_->paintWidth = width;
    content_->paintHeight = height;
}

void EditViewItem::setWindowsSize2(int x, int y, int width, int height)
{
    content_->paintX = x;
    content_->paintY = y;
    setWindowsSize(width, height);
}

void EditViewItem::setBackground(QString filename)
{
    // The size is read at this moment: set it first, since a later resize does not fetch the
    // background again.
    content_->image = PlayerItem::backgroundPicture(filename, content_->paintWidth, content_->paintHeight);
    update();
}

void EditViewItem::start(QObject* source)
{
    if (source == nullptr) return;
    connect(source, SIGNAL(updateOrgFrameSig(QImage)), this, SLOT(updateOrgFrameSlot(QImage)));
    connect(source, SIGNAL(stateChangedSig(int)), this, SLOT(stateChangedSlot(int)));
}

void EditViewItem::stop() {}

void EditViewItem::updateOrgFrameSlot(QImage image)
{
    content_->image = std::move(image);
    update();
}

void EditViewItem::stateChangedSlot(int state)
{
    content_->sourceState = state;
    update();
}

// Qt calls this on the render thread while the GUI thread is blocked, so Content needs no lock
// here.
QSGNode* EditViewItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (window() == nullptr) return oldNode;
    auto* node = dynamic_cast<QSGImageNode*>(oldNode);
    if (node == nullptr) {
        delete oldNode;
        node = window()->createImageNode();
        // The node deletes its old texture when given a new one; without this, each repaint would
        // leak one.
        node->setOwnsTexture(true);
    }
    // A null picture (before the first frame) shows as an empty texture.
    node->setTexture(window()->createTextureFromImage(content_->image));
    node->setFiltering(QSGTexture::Linear);
    // In state 0 the node keeps its previous rectangle, and a new node has an empty one.
    if (content_->sourceState != 0) {
        const QRect paint(content_->paintX, content_->paintY, content_->paintWidth, content_->paintHeight);
        node->setRect(PlayerItem::fitRect(paint, content_->image.size()));
    }
    return node;
}
