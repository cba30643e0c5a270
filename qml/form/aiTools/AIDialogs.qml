import QtQuick 2.15

// The windows of an AI page's state: the analysing dialog while
// analyzingShown, the error dialog while errorShown, the progress dialog
// of the detail and edit pages while progressShown, the question before
// leaving a page while confirmLeaveShown. Each is loaded while it shows.
Item {
    id: dialogs

    property var page: null
    function place(window) {
        if (typeof _root_window_ !== "undefined" && _root_window_ && _root_window_.showDialog)
            _root_window_.showDialog(window)
        else
            window.show()
    }

    Loader {
        id: analyzingLoader
        active: dialogs.page !== null && dialogs.page.analyzingShown === true
        source: "qrc:/dialog/AIAnalyzingDialog.qml"
        onLoaded: {
            item.downloadRate = Qt.binding(function () { return dialogs.page.downloadRate })
            item.downloadError = Qt.binding(function () { return dialogs.page.downloadError })
            item.cancel.connect(dialogs.page.handleCancelAnalysing)
            dialogs.place(item)
        }
    }

    Loader {
        id: errorLoader
        active: dialogs.page !== null && dialogs.page.errorShown === true
        source: "qrc:/dialog/ErrorDialog.qml"
        onLoaded: {
            item.dialogTitle = Qt.binding(function () { return dialogs.page.errorTitle })
            item.contentText = Qt.binding(function () { return dialogs.page.errorText })
            item.confirm.connect(function () { dialogs.page.errorShown = false })
            item.visibleChanged.connect(function () {
                if (item && !item.visible)
                    dialogs.page.errorShown = false
            })
            dialogs.place(item)
        }
    }

    Loader {
        id: progressLoader
        active: dialogs.page !== null && dialogs.page.progressShown === true
        source: dialogs.page && dialogs.page.progressCancellable ? "qrc:/dialog/AIProgressCancelDialog.qml"
                                                                 : "qrc:/dialog/AIProgressDialog.qml"
        onLoaded: {
            if (dialogs.page.progressCancellable) {
                item.text = Qt.binding(function () { return dialogs.page.progressText })
                item.percent = Qt.binding(function () { return dialogs.page.progressPercent })
                item.cancel.connect(dialogs.page.handleCancelProgress)
            }
            dialogs.place(item)
        }
    }

    Loader {
        id: leaveLoader
        active: dialogs.page !== null && dialogs.page.confirmLeaveShown === true
        source: "qrc:/dialog/ConfirmDialog.qml"
        onLoaded: {
            item.contentTitle = qsTr("Do you want to leave this page?")
            item.describe = qsTr("Changes won't be saved when you leave this page.")
            item.leftText = qsTr("Yes")
            item.rightText = qsTr("No")
            item.confirm.connect(dialogs.page.handleConfirmPop)
            item.cancel.connect(function () { dialogs.page.confirmLeaveShown = false })
            dialogs.place(item)
        }
    }
}
