import QtQuick 2.15

// The numbers dialogs are told apart by when they close.
QtObject {
    readonly property int tipsDialogType: 1
    readonly property int addFileProgressDialog: 1
    readonly property int moreOptions: 2
    readonly property int moreOptionsConfig: 3
}
