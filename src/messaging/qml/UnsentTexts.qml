import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// The texts that did not go out, each with Resend and Dismiss.
Column {
    id: unsentColumn
    property ComposerState composer
    Repeater {
        model: unsentColumn.composer ? unsentColumn.composer.unsent : []
        delegate: Rectangle {
            required property string modelData
            required property int index
            width: unsentColumn.width
            height: 44
            color: Theme.unsentBackground
            Accessible.role: Accessible.StaticText
            Accessible.name: "Not sent" + ": " + modelData
            Text {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: resendButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: "Not sent" + ": " + modelData
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                color: Theme.unsentText
            }
            Button {
                id: resendButton
                anchors.right: dismiss.left
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                text: "Resend"
                Accessible.name: text
                onClicked: unsentColumn.composer.resend(index)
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
                text: "Dismiss"
                onClicked: unsentColumn.composer.dismissUnsent(index)
            }
        }
    }
}
