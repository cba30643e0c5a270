import QtQuick 2.15

// The editor screens' check box, in the smaller text.
ECheckBox {
    textGroup: "a_1"
}
