pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// An outlined input that also accepts typed text, with a trailing icon that opens its picker, and its
// message below.
Column {
    id: field
    property string text
    property string hint
    property string glyph
    property string pickerName
    property string errorText
    signal edited(string text)
    signal pickerRequested()
    spacing: 4
    // Typing would break a binding, so a picked value is written in when the form's text changes.
    onTextChanged: if (input.text !== text) input.text = text
    Component.onCompleted: input.text = text

    TextField {
        id: input
        width: parent.width
        placeholderText: field.hint
        font.family: Theme.inquiryFormFamily
        font.pixelSize: Theme.fieldTextSize
        leftPadding: 14
        rightPadding: 52
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: field.hint
        onTextEdited: field.edited(text)
        background: Rectangle {
            implicitHeight: 52
            radius: 10
            color: Theme.card
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.link : Theme.fieldOutline
        }
        IconButton {
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            glyph: field.glyph
            color: Theme.textMuted
            text: field.pickerName
            onClicked: field.pickerRequested()
        }
    }
    BrandText {
        visible: field.errorText.length > 0
        text: field.errorText
        color: Theme.errorText
        font.pixelSize: Theme.errorSize
    }
}
