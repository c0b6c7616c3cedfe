pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// The texts that did not go out, each with Resend and Dismiss; one whose post got no answer is marked
// as possibly sent, for the member to look in the thread before resending.
Column {
    id: unsentColumn
    property ComposerState composer
    Repeater {
        model: unsentColumn.composer ? unsentColumn.composer.unsentItems : []
        delegate: Rectangle {
            id: unsent
            required property var modelData
            required property int index
            readonly property string line: (unsent.modelData.maybeSent ? qsTr("May have been sent") : qsTr("Not sent")) + ": "
                                           + unsent.modelData.text
            width: unsentColumn.width
            height: 44
            color: Theme.unsentBackground
            Accessible.role: Accessible.StaticText
            Accessible.name: unsent.line
            Text {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: resendButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: unsent.line
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                color: Theme.unsentText
            }
            Button {
                id: resendButton
                anchors.right: dismiss.left
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                text: qsTr("Resend")
                Accessible.name: text
                onClicked: unsentColumn.composer.resend(unsent.index)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                function accessiblePressAction() { if (enabled) clicked() }
            }
            IconButton {
                id: dismiss
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.close
                color: Theme.unsentText
                text: qsTr("Dismiss")
                onClicked: unsentColumn.composer.dismissUnsent(unsent.index)
            }
        }
    }
}
