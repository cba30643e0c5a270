import QtQuick 2.15

VideoEditorAddFilesPageForm {
    signal addFiles()

    mouseArea.onClicked: addFiles()
    chooseButton.onClicked: addFiles()
}
