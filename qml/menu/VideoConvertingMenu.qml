import QtQuick 2.15
import QtQuick.Controls 2.15
import "../widget"

// A menu built from a model of rows with a text; a row without text is
// left out.
MMenu {
    id: convertingMenu

    property var model: []

    signal triggered(string text)

    Instantiator {
        model: convertingMenu.model
        delegate: MenuItem {
            text: model.text !== undefined ? model.text
                                            : (model.modelData && model.modelData.text ? model.modelData.text : "")
            visible: text !== ""
            height: visible ? implicitHeight : 0
            onTriggered: convertingMenu.triggered(text)
        }
        onObjectAdded: convertingMenu.insertItem(index, object)
        onObjectRemoved: convertingMenu.removeItem(object)
    }
}
