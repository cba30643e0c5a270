import QtQuick 2.15
import "../widget"
import "../utils/CommonUtils.js" as CommonUtils
import "../utils/QmlAjaqRequest.js" as QmlAjaqRequest
import "../utils/LoggerUtils.js" as LoggerUtils

// Whether a newer version exists, as lumetupdate answers from the update
// description: checking, a newer version with its notes, up to date, or the
// check failed and why.
Dialog {
    id: checkForUpdateDialog

    property string downloadUrl
    property string versionNum
    property string desc
    property string uiState: "checking"
    // Why the last check failed, in lumetupdate's words.
    property string failureReason
    readonly property string defaultCheckUrl: "https://www.tarvio.example/veloment/update/linux.ini"
    // The command of the latest check: the answer of an older one is stale.
    property int checkId: 0
    property bool autoCheck: false

    title: qsTr("Check for Updates")
    width: uiState === "toUpdate" ? 480 : 328
    height: uiState === "toUpdate" ? 507 : uiState === "failed" ? 303 : 287
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    function check(isAuto) {
        stopCheck()
        uiState = "checking"
        autoCheck = isAuto === true
        var url = configParser.getUrlsConfig(CommonUtils.urlTableKey(), defaultCheckUrl, "checkNewVersionUrl")
        var commandId = 0
        commandId = QmlAjaqRequest.checkForUpdate(url, CommonUtils.getGlobalLanguage(), function (result, data, code) {
            if (commandId !== checkId)
                return
            checkId = 0
            if (Number(code) !== 0 || !data) {
                failed(isAuto, result.message)
                return
            }
            if (data.newVersion === true) {
                uiState = "toUpdate"
                downloadUrl = data.url
                versionNum = data.versionNum
                desc = CommonUtils.unescapeCodePoints(data.desc)
                if (isAuto === true)
                    _root_window_.showUpdateDialog(true)
            } else {
                uiState = "updated"
            }
            if (data.newVersion === true || isAuto !== true)
                LoggerUtils.info_Update(isAuto, versionNum)
        }, function (result) {
            if (commandId !== checkId)
                return
            checkId = 0
            failed(isAuto, result.message)
        })
        checkId = commandId
        // lumetupdate did not start: no answer will come.
        if (commandId === 0)
            failed(isAuto, qsTr("The update checker did not start."))
    }

    function failed(isAuto, message) {
        if (isAuto === true)
            return
        failureReason = CommonUtils.updateFailureReason(message) || qsTr("No answer from the update checker.")
        uiState = "failed"
    }

    // A check the user left: its answer, whenever it comes, shows nothing.
    function stopCheck() {
        if (checkId > 0)
            commandHelper.closeProcess(checkId)
        checkId = 0
    }

    // lumetupdate can fail to start after its command id was handed out.
    Connections {
        target: commandHelper
        function onSigCommandFinished(commandId, exitCode) {
            if (commandId !== checkForUpdateDialog.checkId || exitCode !== -1)
                return
            checkForUpdateDialog.checkId = 0
            checkForUpdateDialog.failed(checkForUpdateDialog.autoCheck, qsTr("The update checker did not start."))
        }
    }

    onVisibleChanged: {
        if (!visible && uiState === "checking")
            stopCheck()
    }

    Shortcut {
        sequence: "Escape"
        enabled: checkForUpdateDialog.visible
        onActivated: checkForUpdateDialog.hideDialog()
    }

    function handleUpdate() {
        if (CommonUtils.isWebUrl(downloadUrl))
            Qt.openUrlExternally(downloadUrl)
        else
            qmlLog("update: not a web address:", downloadUrl)
        hideDialog()
    }

    function hideDialog() {
        hide()
    }

    contentComponent: Component {
        Item {
            Item {
                anchors.fill: parent
                visible: checkForUpdateDialog.uiState === "checking"
                AnimatedImage {
                    id: loading
                    y: 24
                    width: 120
                    height: 120
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/images/update/loading.gif"
                    playing: parent.visible
                }
                MTextView {
                    id: checkingTitle
                    y: loading.y + loading.height + 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme.groupName: "a_6"
                    textColor: appTheme.c1_2
                    text: qsTr("Check for Updates")
                }
                MTextView {
                    y: checkingTitle.y + checkingTitle.height + 8
                    width: 280
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme.groupName: "a_4"
                    textColor: appTheme.c1_3
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Checking for a new version, please wait...")
                }
                CloseButton {
                    theme.groupName: "h_button"
                    text: qsTr("Cancel")
                    onClicked: checkForUpdateDialog.hideDialog()
                }
            }

            Item {
                anchors.fill: parent
                visible: checkForUpdateDialog.uiState === "toUpdate"
                Image {
                    id: updatePicture
                    y: 24
                    width: 120
                    height: 120
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/images/update/update.svg"
                    sourceSize: Qt.size(120, 120)
                }
                MTextView {
                    id: productTitle
                    y: updatePicture.y + updatePicture.height + 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme.groupName: "a_6"
                    textColor: appTheme.c1_2
                    text: "Tarvio Veloment"
                }
                MTextView {
                    id: versionText
                    objectName: "updateVersion"
                    y: productTitle.y + productTitle.height + 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme.groupName: "a_4"
                    textColor: appTheme.c1_3
                    text: qsTr("Version: %1").arg(checkForUpdateDialog.versionNum)
                }
                Rectangle {
                    id: descBox
                    y: versionText.y + versionText.height + 16
                    width: 400
                    height: 200
                    anchors.horizontalCenter: parent.horizontalCenter
                    radius: 8
                    color: "#FAFBFC"
                    border.color: "#EBF1F5"
                    border.width: 1
                    Flickable {
                        anchors.fill: parent
                        anchors.margins: 16
                        clip: true
                        contentHeight: descText.height
                        boundsBehavior: Flickable.StopAtBounds
                        MTextView {
                            id: descText
                            objectName: "updateDescription"
                            width: parent.width
                            theme.groupName: "a_4"
                            textColor: "#2E3B4F"
                            lineHeightMode: Text.FixedHeight
                            lineHeight: 24
                            wrapMode: Text.Wrap
                            text: checkForUpdateDialog.desc
                        }
                    }
                }
                Row {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    RoundButton {
                        width: 194
                        type: "minor"
                        text: qsTr("Later")
                        onClicked: {
                            checkForUpdateDialog.hideDialog()
                            LoggerUtils.click_Later()
                        }
                    }
                    RoundButton {
                        width: 194
                        type: "major"
                        text: qsTr("Update Now")
                        onClicked: {
                            LoggerUtils.click_Update(checkForUpdateDialog.downloadUrl)
                            checkForUpdateDialog.handleUpdate()
                        }
                    }
                }
            }

            Item {
                anchors.fill: parent
                visible: checkForUpdateDialog.uiState === "updated"
                Image {
                    id: updatedPicture
                    y: 24
                    width: 120
                    height: 120
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/images/update/updated.png"
                    sourceSize: Qt.size(120, 120)
                }
                MTextView {
                    id: updatedTitle
                    y: updatedPicture.y + updatedPicture.height + 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme.groupName: "a_6"
                    textColor: appTheme.c1_2
                    text: qsTr("Congratulations!")
                }
                MTextView {
                    y: updatedTitle.y + updatedTitle.height + 8
                    width: 280
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme.groupName: "a_4"
                    textColor: appTheme.c1_3
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("You are using the latest version.")
                }
                CloseButton {
                    theme.groupName: "d_button"
                    text: qsTr("OK")
                    onClicked: checkForUpdateDialog.hideDialog()
                }
            }

            Item {
                anchors.fill: parent
                visible: checkForUpdateDialog.uiState === "failed"
                Image {
                    id: failedPicture
                    y: 24
                    width: 120
                    height: 120
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/images/main_page/warning.png"
                    sourceSize: Qt.size(120, 120)
                }
                MTextView {
                    id: failedTitle
                    y: failedPicture.y + failedPicture.height + 8
                    width: 280
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme.groupName: "a_6"
                    textColor: appTheme.c1_2
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Could not check for updates")
                }
                MTextView {
                    objectName: "updateFailureReason"
                    y: failedTitle.y + failedTitle.height + 8
                    width: 280
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme.groupName: "a_4"
                    textColor: appTheme.c1_3
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: checkForUpdateDialog.failureReason
                }
                CloseButton {
                    theme.groupName: "d_button"
                    text: qsTr("OK")
                    onClicked: checkForUpdateDialog.hideDialog()
                }
            }
        }
    }

    // The button under the text, as wide as its text needs.
    component CloseButton: EButton {
        id: closeButton
        width: Math.max(closeText.width + 64, 80)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        TextMetrics { id: closeText; text: closeButton.text; font.pixelSize: 14 }
    }
}
