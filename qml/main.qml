import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    id: root
    objectName: "_root_window_"
    visible: true
    width: 1080
    height: 720
    title: "Tarvio Veloment"
}
