import QtQuick 2.12
import "../utils/Enum.js" as ENUM

// Relays the subtitle generator's events, which reach no other screen.
Item {
    signal vide2TextAddFileCallback(var res)
    signal vide2TextChangeLangCallback(var res)
    signal vide2TextExportCallback(var res)

    function routeNameSwitch(routeName, res) {
        switch (routeName) {
        case ENUM.SUBTITLE_GENERATOR_ROUTENAME.ADD_FILE_PROCESS:
            vide2TextAddFileCallback(res)
            break
        case ENUM.SUBTITLE_GENERATOR_ROUTENAME.EXPORT_PROCESS:
            vide2TextExportCallback(res)
            break
        case ENUM.SUBTITLE_GENERATOR_ROUTENAME.CHANGE_LANG:
            vide2TextChangeLangCallback(res)
            break
        }
    }
}
