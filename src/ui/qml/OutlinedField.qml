pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// A one-line outlined input whose name is its label and its hint, with its check's message below.
// The text only flows in from the owner (a binding typing does not break) and out through `edited`, so
// an owner that fills or clears the input is always shown.
Column {
    id: field
    property string label
    property string value
    property string error
    property real inputHeight: 50
    property real radius: 10
    property alias input: input
    signal edited(string text)
    spacing: 2

    // The label stays once the input holds text; the hint inside it does not.
    Text {
        textFormat: Text.PlainText
        text: field.label
        color: Theme.textMuted
        font.family: Theme.inquiryFormFamily
        font.pixelSize: Theme.fieldTextSize
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    TextField {
        id: input
        objectName: field.label
        width: parent.width
        height: field.inputHeight
        text: field.value
        placeholderText: field.label
        font.family: Theme.inquiryFormFamily
        font.pixelSize: Theme.fieldTextSize
        color: Theme.text
        placeholderTextColor: Theme.hint
        leftPadding: 12
        rightPadding: 12
        // Text filled in from outside is read from its start, not scrolled to its end.
        onTextChanged: if (!activeFocus) cursorPosition = 0
        Accessible.role: Accessible.EditableText
        Accessible.name: field.label
        Accessible.description: field.error
        onTextEdited: field.edited(text)
        // Enter moves on to the next input.
        onAccepted: nextItemInFocusChain().forceActiveFocus()
        background: Rectangle {
            radius: field.radius
            color: Theme.card
            border.width: 1
            border.color: input.activeFocus ? Theme.link : (field.error.length ? Theme.errorText : Theme.fieldOutline)
        }
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        visible: field.error.length > 0
        text: field.error
        wrapMode: Text.Wrap
        color: Theme.errorText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.errorSize
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
