import QtQuick 2.15
import "../object"

// A picture that is its own button: the ImageStyle gives the picture of each
// state (normal, hover, press, disable); select shows the pressed one.
Image {
    id: area

    property ImageStyle style: ImageStyle {}
    property bool select: false
    property string tips: ""
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)

    function pictureFor(state) {
        var chosen = style[state]
        return chosen && String(chosen) !== "" ? chosen : style.normal
    }

    source: !enabled ? pictureFor("disable")
                     : (mouseArea.pressed || select ? pictureFor("press") : (hovered ? pictureFor("hover") : style.normal))
    fillMode: Image.PreserveAspectFit

    Accessible.role: Accessible.Button
    Accessible.name: tips
    Accessible.onPressAction: if (enabled) area.clicked(null)

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: area.enabled
        onClicked: area.clicked(mouse)
    }
}
