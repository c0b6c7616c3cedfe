pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// A slim line while a screen's chat connection is away. It shows once per outage (the retries under
// it do not make it come and go), so a screen reader announces it once.
Rectangle {
    id: line
    property bool away: false
    objectName: "connectingLine"
    visible: away
    height: away ? label.implicitHeight + 6 : 0
    color: Theme.fill
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text
    Accessible.ignored: !away

    BrandText {
        id: label
        anchors.centerIn: parent
        text: qsTr("Connecting…")
        font.pixelSize: Theme.noticeSize
        color: Theme.textMuted
        Accessible.ignored: true
    }
}
