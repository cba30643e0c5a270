import QtQuick 2.15
import QtQuick.Controls 2.15

// A tip with an arrow, placed by its caller: init({x, y, align, type}, text,
// ms) puts the arrow's point at (x, y), the bubble to the right of it
// ("left", the default), centred on it ("center") or to its left ("right"),
// below the point ("top": the arrow on top, the default) or above it, and
// shows it for ms milliseconds.
ToolTip {
    id: tip

    property string align: "left"
    property string arrowSide: "top"
    property point anchorPoint: Qt.point(0, 0)
    readonly property int arrowSize: 6

    function init(config, text, ms) {
        config = config || {}
        align = config.align ? config.align : "left"
        arrowSide = config.type ? config.type : "top"
        anchorPoint = Qt.point(config.x || 0, config.y || 0)
        tip.text = text
        timeout = ms > 0 ? ms : -1
        open()
    }

    x: align === "center" ? anchorPoint.x - width / 2 : (align === "right" ? anchorPoint.x - width + 16 : anchorPoint.x - 16)
    y: arrowSide === "top" ? anchorPoint.y + arrowSize : anchorPoint.y - height - arrowSize
    padding: 8
    topPadding: 8
    delay: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    contentItem: MTextView {
        theme.groupName: "a_1"
        textColor: "#FFFFFF"
        text: tip.text
    }
    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: "#2E3B4F"
        }
        Rectangle {
            width: tip.arrowSize * 1.5
            height: width
            rotation: 45
            color: "#2E3B4F"
            x: (tip.align === "center" ? parent.width / 2 : (tip.align === "right" ? parent.width - 16 : 16)) - width / 2
            y: tip.arrowSide === "top" ? -height / 2 : parent.height - height / 2
        }
    }
}
