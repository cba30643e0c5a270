import QtQuick 2.15
import "../widget"
import "../utils/CommonUtils.js" as CommonUtils

// The total progress of a running list: a bar, the percentage with two
// decimals and which file of how many. The percentage keeps the width of the
// widest it can show: a width that followed its digits moved the count and
// resized the row while the window laid itself out for the frame, and each
// progress report then drew a second frame.
Row {
    id: progress

    property var totalPercent: 0
    property int currentIndex: 0
    property int total: 0
    property real barWidth: 160
    readonly property real fraction: Math.max(0, Math.min(Number(totalPercent) || 0, 100)) / 100

    spacing: 8

    Accessible.role: Accessible.ProgressBar
    Accessible.name: percentText.text + " " + countText.text

    FontMetrics {
        id: percentMetrics
        font: percentText.font
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: progress.barWidth
        height: 6
        radius: 3
        color: "#EBF1F5"
        Rectangle {
            width: parent.width * progress.fraction
            height: parent.height
            radius: parent.radius
            color: "#7965FF"
        }
    }
    MTextView {
        id: percentText
        anchors.verticalCenter: parent.verticalCenter
        // "100.00%" in the widest digit.
        width: {
            var digit = 0
            for (var d = 0; d <= 9; ++d)
                digit = Math.max(digit, percentMetrics.advanceWidth(String(d)))
            return Math.ceil(5 * digit + percentMetrics.advanceWidth(".%")) + 1
        }
        horizontalAlignment: Text.AlignRight
        theme.groupName: "a_1"
        text: CommonUtils.getFloatNum(progress.totalPercent) + "%"
    }
    MTextView {
        id: countText
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "a_1"
        textColor: "#878DAA"
        text: progress.currentIndex + "/" + progress.total
    }
}
