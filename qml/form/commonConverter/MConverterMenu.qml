import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"

// The context menu of the converter lists, made for each opening from the
// entries the row's state offers: {key, text} rows, "" for a separator.
EMenu {
    id: converterMenu

    signal chosen(string key)

    property Component itemComponent: Component {
        EMenuItem {
            property string key
            onTriggered: converterMenu.chosen(key)
        }
    }
    property Component separatorComponent: Component { EMenuSeparator {} }

    function popupEntries(entries) {
        while (count > 0) {
            var old = itemAt(0)
            removeItem(old)
            old.destroy()
        }
        // The menu's list owns its rows: without a parent they belong to the
        // script engine, whose next collection destroys them while the menu
        // shows (soon while a job's events keep the engine busy). The list,
        // an item, and not the menu: a row made under a parent that is no
        // item is not in the scene, which QML warns of.
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i] === "")
                addItem(separatorComponent.createObject(contentItem))
            else
                addItem(itemComponent.createObject(contentItem, { key: entries[i].key, text: entries[i].text }))
        }
        if (count > 0)
            popup()
    }
}
