import QtQuick 2.15
import "../object"

// The combo box of the preset and GIF dialogs: its list's row height and
// length come from a SpinnerStyle; textRole and valueRole name the model's
// fields.
EComboBox {
    id: spinner

    property SpinnerStyle style: SpinnerStyle {}
    property real listHeight: Math.min(count, style.maxShowCount) * style.itemHeight

    countHeight: style.itemHeight
    maxShowCount: style.maxShowCount
    popup.height: listHeight + 2 * popup.padding
}
