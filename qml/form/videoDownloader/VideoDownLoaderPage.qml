import QtQuick 2.15
import "../../utils/CommonUtils.js" as CommonUtils

// "Get Now" opens the downloader's web page, with the referral naming this
// product, from the program's URL table.
VideoDownLoaderPageForm {
    getNowButton.onClicked: CommonUtils.openWebUrl("videoDownloaderUrl")
}
