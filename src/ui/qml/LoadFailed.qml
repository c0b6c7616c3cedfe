pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// Shown where a first load brought nothing: what happened, and a way to ask again.
Column {
    id: failed
    // What happened, when the page knows better than the usual words.
    property string message: qsTr("Could not load this page. Check your connection and try again.")
    signal retry()
    spacing: 12
    width: 260

    BrandText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: failed.message
        font.pixelSize: Theme.messageSize
        color: Theme.textMuted
    }
    BrandButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 160
        text: qsTr("Try again")
        onClicked: failed.retry()
    }
}
