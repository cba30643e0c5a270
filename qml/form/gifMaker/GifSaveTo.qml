import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.platform 1.1 as Platform
import "../../widget"
import "GifMaker.js" as GifMaker

// "Save to" of a GIF page: beside the source, the default GIF folder, or a
// folder of the user's, kept under "location" of the page's settings group.
Column {
    id: saveTo

    property string group: "gif_video"
    property string defaultFolder: ""
    property string location: ""
    // "Others" shows a folder of the user's own; the list box translates the
    // texts where it shows them.
    readonly property var choices: {
        var others = location === GifMaker.SAME_AS_SOURCE || location === defaultFolder ? "" : location
        return [{ text: QT_TR_NOOP("Same as source"), value: GifMaker.SAME_AS_SOURCE },
                { text: defaultFolder, value: defaultFolder },
                { text: others !== "" ? others : QT_TR_NOOP("Others"), value: others }]
    }

    spacing: 8

    function init() {
        defaultFolder = qmlUtils.getHomePath() + "/Pictures/Tarvio/GIFs"
        qmlUtils.mkPath(defaultFolder)
        var stored = configParser.getConfig("location", "", group)
        store(stored ? stored : defaultFolder)
    }

    function store(folder) {
        if (folder !== GifMaker.SAME_AS_SOURCE)
            qmlUtils.mkPath(folder)
        configParser.saveConfig("location", folder, group)
        location = folder
    }

    function choiceIndex() {
        for (var i = 0; i < choices.length; ++i) {
            if (choices[i].value === location)
                return i
        }
        return 2
    }

    // The folder a GIF of `sourcePath` goes to.
    function folderFor(sourcePath) {
        return GifMaker.savePath(location, sourcePath)
    }

    MTextView {
        theme.groupName: "a_4"
        text: qsTr("Save to")
    }
    Row {
        spacing: 8
        width: parent.width
        EComboBox {
            id: pathBox
            objectName: "gifSaveToBox"
            width: parent.width - openFolder.width - 8
            height: 32
            model: saveTo.choices
            textRole: "text"
            textContext: "GifSaveTo"
            currentIndex: saveTo.choiceIndex()
            displayText: saveTo.location === GifMaker.SAME_AS_SOURCE ? qsTr("Same as source") : saveTo.location
            Accessible.name: qsTr("Save to")
            Accessible.description: displayText
            onActivated: {
                if (index === 2)
                    folderDialog.open()
                else
                    saveTo.store(saveTo.choices[index].value)
                currentIndex = Qt.binding(function () { return saveTo.choiceIndex() })
            }
        }
        EIconButton {
            id: openFolder
            theme.groupName: "folder_icon"
            tips: qsTr("Open folder")
            enabled: saveTo.location !== GifMaker.SAME_AS_SOURCE
            onClicked: qmlUtils.openPath(saveTo.location)
        }
    }

    Platform.FolderDialog {
        id: folderDialog
        title: qsTr("Save to")
        onAccepted: saveTo.store(qmlUtils.toLocalFile(String(folder)))
    }
}
