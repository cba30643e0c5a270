import QtQuick 2.15

// How title bars reach their dialogs, and how a dialog says it closed.
QtObject {
    signal closeDialog(var dialogType)

    property QtObject baseDialogTitle: QtObject {
        signal setX(var x)
        signal setY(var y)
        signal closeDialog(var dialogType)
    }
}
