import QtQuick 2.15
import ".."

PagePlaceholder {
    title: "Tarvio Quilmar"
}
