import QtQuick 2.15
import QtQuick.Window 2.15

// The general commands under the tool bar's more button: language, help
// pages, the update check and the about dialog.
PopupWindow {
    id: moreMenu

    title: qsTr("More")
    width: 228
    height: column.height + 16
    screen: _root_window_.screen

    // The right edge of the main window, where the menus end at the latest.
    function windowRight() {
        return _root_window_.x + _root_window_.width
    }

    // Under the button, its left edge 24 pixels left of the button's, moved
    // left as far as it takes to stay inside the window.
    function showMenu(button) {
        var point = button.mapToGlobal(0, button.height)
        popupAt(Math.max(_root_window_.x, Math.min(point.x - 24, windowRight() - width)), point.y + 4)
    }

    function hideMenu() {
        languageMenu.hide()
        hide()
    }

    function showLanguages() {
        var row = languageRow.mapToGlobal(0, 0)
        var left = row.x + moreMenu.width - 8
        if (left + languageMenu.width > Math.min(windowRight(), Screen.virtualX + Screen.desktopAvailableWidth))
            left = moreMenu.x - languageMenu.width + 8
        languageMenu.x = left
        languageMenu.y = row.y - 8
        languageMenu.show()
        languageMenu.raise()
    }

    onDismissed: hideMenu()

    LanguageMenu {
        id: languageMenu
        onChosen: moreMenu.hideMenu()
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: appTheme.c1_8
        border.color: appTheme.c1_6
    }
    Column {
        id: column
        x: 8
        y: 8
        width: parent.width - 16

        MenuRow {
            id: languageRow
            width: parent.width
            text: qsTr("Language")
            icon: "qrc:/images/main_page/more_language.svg"
            hasSubmenu: true
            onHovered: moreMenu.showLanguages()
            onClicked: moreMenu.showLanguages()
        }
        Rectangle { width: parent.width; height: 1; color: appTheme.c1_6 }
        MenuRow {
            width: parent.width
            text: qsTr("Online Help")
            icon: "qrc:/images/main_page/more_online_help.svg"
            onHovered: languageMenu.hide()
            onClicked: {
                moreMenu.hideMenu()
                _root_window_.openHelptUrl()
            }
        }
        MenuRow {
            width: parent.width
            text: qsTr("Technical Support")
            icon: "qrc:/images/main_page/more_support.svg"
            onHovered: languageMenu.hide()
            onClicked: {
                moreMenu.hideMenu()
                _root_window_.openSupportUrl()
            }
        }
        Rectangle { width: parent.width; height: 1; color: appTheme.c1_6 }
        MenuRow {
            width: parent.width
            text: qsTr("Check for Updates")
            icon: "qrc:/images/main_page/more_update.svg"
            onHovered: languageMenu.hide()
            onClicked: {
                moreMenu.hideMenu()
                _root_window_.showUpdateDialog()
            }
        }
        MenuRow {
            width: parent.width
            text: qsTr("About")
            icon: "qrc:/images/main_page/more_about.svg"
            onHovered: languageMenu.hide()
            onClicked: {
                moreMenu.hideMenu()
                _root_window_.showAboutDialog()
            }
        }
    }
}
