import QtQuick 2.15
import "../widget"
import "../utils/CommonUtils.js" as CommonUtils

// The product, its version and the maker's page.
Dialog {
    id: aboutDialog

    property string aboutUrl
    property string versionNumber
    readonly property string defaultAboutUrl: "https://www.tarvio.example/"

    title: qsTr("About")
    width: 488
    height: contentLoader.item ? contentLoader.item.implicitHeight : 400
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    onVisibleChanged: {
        if (!visible)
            return
        versionNumber = configParser.getVideoConverterConfig("Product_Version", "", "VERSION")
        aboutUrl = configParser.getUrlsConfig(CommonUtils.urlTableKey(), defaultAboutUrl, "aboutUrl")
    }

    contentComponent: Component {
        Item {
            implicitHeight: column.y + column.height + 32

            EIconButton {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 12
                theme.groupName: "main_window_close"
                tips: qsTr("Close")
                onClicked: aboutDialog.hide()
            }
            Column {
                id: column
                y: 40
                width: parent.width
                spacing: 8

                Image {
                    width: 120
                    height: 120
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/images/main_page/about_logo.svg"
                    sourceSize: Qt.size(120, 120)
                }
                MTextView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme.groupName: "a_8"
                    textColor: appTheme.c1_2
                    text: "Tarvio Veloment"
                }
                MTextView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme.groupName: "a_4"
                    textColor: appTheme.c1_3
                    text: qsTr("Version: %1").arg(aboutDialog.versionNumber)
                }
                Item { width: 1; height: 16 }
                Rectangle {
                    width: 416
                    height: 1
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: appTheme.c1_6
                }
                Item { width: 1; height: 16 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    MTextView {
                        theme.groupName: "a_6"
                        textColor: appTheme.c2_1
                        text: "Tarvio"
                    }
                    MTextView {
                        id: link
                        anchors.verticalCenter: parent.verticalCenter
                        theme.groupName: "a_4"
                        textColor: appTheme.c2_1
                        font.underline: true
                        text: aboutDialog.aboutUrl
                        Accessible.role: Accessible.Link
                        Accessible.name: text
                        Accessible.onPressAction: openLink()
                        function openLink() {
                            if (CommonUtils.isWebUrl(aboutDialog.aboutUrl))
                                Qt.openUrlExternally(aboutDialog.aboutUrl)
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: link.openLink()
                        }
                    }
                }
                MTextView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme.groupName: "a_1"
                    textColor: appTheme.c1_3
                    text: "© Tarvio. All rights reserved."
                }
            }
        }
    }
}
