import QtQuick 2.15
import "../../convertBaseUI"

// The editing list while it is empty: a click anywhere adds files.
AddFilesPageForm {
    objectName: "videoEditorAddFilesPage"
    imageSource: "qrc:/images/common/video_thumbnail.png"
    content: qsTr("Add files to start editing")
    buttonText: qsTr("Add Files")
}
