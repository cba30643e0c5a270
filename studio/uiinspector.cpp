#include "studio/uiinspector.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>

#include <memory>

#include "studio/studiolog.h"

namespace {

const char kRequest[] = "request";
// How long an answer waits for the windows' frames.
constexpr int kFrameWaitMs = 2000;

struct Control {
    QString role;
    QString name;
};

QString itemId(const QObject* object)
{
    return QString::number(reinterpret_cast<quintptr>(object), 16);
}

QJsonArray rectJson(const QRectF& rect)
{
    return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
}

// What the accessibility bus shows of a window: its elements, each with
// its role and name. Ignored items are not in it.
void collectControls(QAccessibleInterface* node, QHash<const QObject*, Control>* out, int depth)
{
    if (!node || depth > 200) {
        return;
    }
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || !child->isValid()) {
            continue;
        }
        if (QObject* object = child->object()) {
            const char* role = roles.valueToKey(child->role());
            out->insert(object, {role ? QString::fromLatin1(role) : QString::number(child->role()),
                                 child->text(QAccessible::Name)});
        }
        collectControls(child, out, depth + 1);
    }
}

// A tip that shows the whole text: the item's or one of its near parents'
// (the widgets name it "tips", "cText" or "tooltip", or attach a ToolTip).
bool hasTip(const QQuickItem* item)
{
    static const char* const kTipProperties[] = {"tips", "cText", "tooltip", "toolTip", "tipText"};
    int level = 0;
    for (const QQuickItem* at = item; at && level < 4; at = at->parentItem(), ++level) {
        for (const char* name : kTipProperties) {
            const QVariant value = at->property(name);
            if (value.type() == QVariant::String && !value.toString().isEmpty()) {
                return true;
            }
        }
        // An attached ToolTip is a child object of the item it is set on.
        for (const QObject* child : at->children()) {
            if (child->inherits("QQuickToolTipAttached") && !child->property("text").toString().isEmpty()) {
                return true;
            }
        }
    }
    return false;
}

// Drawn over the rest on purpose: a popup, or an item raised above its
// siblings (a hint bubble pointing at a control). The views raise their
// rows over their highlight: those are no layer.
bool isLayer(const QQuickItem* item)
{
    if (item->inherits("QQuickPopupItem")) {
        return true;
    }
    const QQuickItem* parent = item->parentItem();
    const bool row = parent && parent->parentItem() && parent->parentItem()->inherits("QQuickItemView");
    return item->z() > 0 && !row;
}

struct Walk {
    QHash<const QObject*, Control> controls;
    QJsonArray items;
};

// The room a text needs (its implicit width, unwrapped and whole) beside
// the box it has, and how it copes when the box is smaller.
void describeText(const QQuickItem* item, const QRectF& rect, QJsonObject* entry)
{
    // Scene units per item unit: the window may scale its content.
    const qreal scale = item->width() > 0 ? rect.width() / item->width() : 1.0;
    entry->insert("text", item->property("text").toString());
    entry->insert("scale", scale);
    entry->insert("need", item->implicitWidth());
    entry->insert("box", item->width());
    entry->insert("contentWidth", item->property("contentWidth").toReal());
    entry->insert("contentHeight", item->property("contentHeight").toReal());
    entry->insert("elide", item->property("elide").toInt());
    entry->insert("wrap", item->property("wrapMode").toInt());
    entry->insert("truncated", item->property("truncated").toBool());
    entry->insert("hAlign", item->property("horizontalAlignment").toInt());
}

// Depth first through the shown items; `chain` is the ids of the ancestors,
// `clip` what the non-scrolling clipping ancestors and the window leave
// visible, `scroll` what the scrolling ones do.
void walkItem(Walk* walk, QQuickItem* item, qreal opacity, QJsonArray chain, QRectF clip, QRectF scroll,
              QString layer)
{
    if (!item->isVisible()) {
        return;
    }
    opacity *= item->opacity();
    if (opacity <= 0.0) {
        return;
    }
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (isLayer(item)) {
        layer = itemId(item);
    }
    const auto control = walk->controls.constFind(item);
    const QString text = item->inherits("QQuickText") ? item->property("text").toString() : QString();
    if (control != walk->controls.constEnd() || !text.isEmpty()) {
        QJsonObject entry{{"id", itemId(item)},
                          {"chain", chain},
                          {"class", QString::fromLatin1(item->metaObject()->className())},
                          {"objectName", item->objectName()},
                          {"layer", layer},
                          {"rect", rectJson(rect)},
                          {"clip", rectJson(clip)},
                          {"scroll", scroll.isNull() ? QJsonValue() : QJsonValue(rectJson(scroll))},
                          {"tip", hasTip(item)}};
        if (control != walk->controls.constEnd()) {
            entry.insert("role", control->role);
            entry.insert("name", control->name);
        }
        if (!text.isEmpty()) {
            describeText(item, rect, &entry);
        }
        walk->items.append(entry);
    }
    if (item->clip()) {
        if (item->inherits("QQuickFlickable")) {
            scroll = scroll.isNull() ? rect : scroll.intersected(rect);
        } else {
            clip = clip.intersected(rect);
        }
    }
    chain.append(itemId(item));
    for (QQuickItem* child : item->childItems()) {
        walkItem(walk, child, opacity, chain, clip, scroll, layer);
    }
}

}  // namespace

void UiInspector::installFromEnvironment(QObject* parent)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("LUMET_UITEST_INSPECT"));
    if (!folder.isEmpty()) {
        new UiInspector(folder, parent);
    }
}

UiInspector::UiInspector(const QString& folder, QObject* parent) : QObject(parent), folder_(folder)
{
    QDir().mkpath(folder_);
    watcher_.addPath(folder_);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &UiInspector::take);
    qCInfo(lcUtils).noquote() << "layout inspector answers in" << folder_;
}

void UiInspector::take()
{
    if (!token_.isEmpty()) {
        return;
    }
    QFile request(QDir(folder_).filePath(QLatin1String(kRequest)));
    if (!request.open(QIODevice::ReadOnly)) {
        return;
    }
    const QString token = QString::fromUtf8(request.readAll()).trimmed();
    request.close();
    request.remove();
    // The token names the answer's file: one path component only.
    if (token.isEmpty() || token.contains(QLatin1Char('/')) || token.startsWith(QLatin1Char('.'))) {
        qCWarning(lcUtils).noquote() << "layout inspector: bad request token" << token;
        return;
    }
    token_ = token;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick || !quick->isVisible()) {
            continue;
        }
        ++framesAwaited_;
        // Queued from the render thread: a window counts once.
        auto counted = std::make_shared<bool>(false);
        frameConnections_.append(connect(quick, &QQuickWindow::frameSwapped, this, [this, counted] {
            if (!*counted) {
                *counted = true;
                if (--framesAwaited_ == 0) {
                    answer();
                }
            }
        }));
        quick->update();
    }
    // A window hidden meanwhile draws no frame.
    QTimer::singleShot(kFrameWaitMs, this, [this, token] {
        if (token_ == token) {
            answer();
        }
    });
    if (framesAwaited_ == 0) {
        answer();
    }
}

void UiInspector::answer()
{
    for (const QMetaObject::Connection& connection : frameConnections_) {
        disconnect(connection);
    }
    frameConnections_.clear();
    framesAwaited_ = 0;
    const QString token = token_;
    token_.clear();
    if (token.isEmpty()) {
        return;
    }
    QSaveFile dump(QDir(folder_).filePath(QStringLiteral("dump-%1.json").arg(token)));
    if (!dump.open(QIODevice::WriteOnly)) {
        qCWarning(lcUtils).noquote() << "layout inspector: cannot write" << dump.fileName();
        return;
    }
    dump.write(QJsonDocument(describeWindows()).toJson(QJsonDocument::Compact));
    if (!dump.commit()) {
        qCWarning(lcUtils).noquote() << "layout inspector: cannot write" << dump.fileName();
    }
    // A request that came while this one waited.
    take();
}

QJsonObject UiInspector::describeWindows()
{
    QJsonArray windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isVisible()) {
            windows.append(describeWindow(quick));
        }
    }
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    return QJsonObject{{"screen", rectJson(screen)}, {"windows", windows}};
}

QJsonObject UiInspector::describeWindow(QQuickWindow* window)
{
    Walk walk;
    collectControls(QAccessible::queryAccessibleInterface(window), &walk.controls, 0);
    const QRectF inside(0, 0, window->width(), window->height());
    walkItem(&walk, window->contentItem(), 1.0, QJsonArray(), inside, QRectF(), QStringLiteral("window"));
    return QJsonObject{{"title", window->title()},
                       {"objectName", window->objectName()},
                       {"geometry", rectJson(window->geometry())},
                       {"items", walk.items}};
}
