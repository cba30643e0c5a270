import QtQuick 2.15

// The player of an edited file: PlayerDialog playing the file through its
// edit settings (info.config, the edit preview's JSON).
PlayerDialog {
    objectName: "editPlayerDialog"
}
