import QtQuick 2.15
import QtQuick.Dialogs 1.3

// A folder chooser that answers the folder the user chose (its selection):
// the labs dialog, without a native one, answers the folder it was showing.
// Loaded by its address when opened, so that the pages load where this
// module has no dialog to offer (the offscreen tests).
FileDialog {
    selectFolder: true
}
