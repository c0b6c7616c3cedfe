pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// A form input: leading icon, hint, white fill without a border, and its validation message below.
// Assistive technology names it by its hint, a password field too, and never reads a password's text;
// Enter hands `accepted` to the form.
Column {
    id: field
    readonly property string text: input.typed
    property string hint
    property string glyph
    property bool password: false
    property string errorText
    property int inputHints: Qt.ImhNone
    property alias input: input
    default property alias trailing: trailingSlot.data
    signal accepted()
    spacing: 4

    Rectangle {
        width: parent.width
        height: 52
        radius: 8
        color: Theme.card
        Rectangle {  // a soft lift instead of a border
            z: -1
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: parent.radius
            color: Theme.fieldShadow
        }
        Text {
            textFormat: Text.PlainText
            id: icon
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: field.glyph
            font.family: Icons.family
            font.pixelSize: Theme.fieldIconSize
            color: Theme.textMuted
            Accessible.ignored: true
        }
        GuardedTextField {
            id: input
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.right: trailingSlot.left
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: field.hint
            password: field.password
            inputMethodHints: field.inputHints
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fieldTextSize
            color: Theme.text
            placeholderTextColor: Theme.hint
            background: null
            topPadding: 8
            bottomPadding: 8
            activeFocusOnTab: true
            Accessible.name: field.hint
            Accessible.description: field.errorText
            onAccepted: field.accepted()
        }
        Row {
            id: trailingSlot
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    BrandText {
        visible: field.errorText.length > 0
        text: field.errorText
        color: Theme.errorText
        font.pixelSize: Theme.errorSize
        leftPadding: 12
    }
}
