import QtQuick 2.15

// The editor hears lumetd's edit events through the compression tool's
// response manager; this item has no behaviour of its own.
Item {}
