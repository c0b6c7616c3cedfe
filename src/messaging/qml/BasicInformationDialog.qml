import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// "Basic Information": four inputs kept by the form until a post succeeds, checked on Submit.
Dialog {
    id: dialog
    property InquiryForm form
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent ? parent.width - 32 : 360)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : 640)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { radius: 16; color: Theme.white }

    // One input with its label. The text only ever flows in from the form (a binding the view never
    // overwrites) and out through `edited`, so a form cleared after a post shows cleared inputs.
    component Input: Column {
        id: input
        property string label
        property string value
        property string error
        property int lines: 1
        signal edited(string text)
        width: parent.width
        spacing: 2
        // The label stays once the input holds text; the hint inside it does not.
        Text {
            text: input.label
            color: Theme.grey600
            font.family: Theme.inquiryFormFamily
            font.pixelSize: 16
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Loader {
            width: parent.width
            sourceComponent: input.lines > 1 ? manyLines : oneLine
        }
        Component {
            id: oneLine
            TextField {
                id: field
                objectName: input.label
                text: input.value
                placeholderText: input.label
                font.family: Theme.inquiryFormFamily
                font.pixelSize: 16
                color: Theme.black
                placeholderTextColor: Theme.grey500
                Accessible.role: Accessible.EditableText
                Accessible.name: input.label
                Accessible.description: input.error
                onTextEdited: input.edited(text)
                // Enter moves on to the next input, as on the sign-in form.
                onAccepted: nextItemInFocusChain().forceActiveFocus()
                background: Rectangle {
                    radius: 8
                    border.width: 1
                    border.color: field.activeFocus ? Theme.blue : (input.error.length ? Theme.errorText : Theme.grey500)
                }
            }
        }
        Component {
            id: manyLines
            TextArea {
                id: area
                objectName: input.label
                text: input.value
                placeholderText: input.label
                wrapMode: TextEdit.Wrap
                height: Math.min(Math.max(implicitHeight, 4 * 22 + 16), 7 * 22 + 16)
                font.family: Theme.inquiryFormFamily
                font.pixelSize: 16
                color: Theme.black
                placeholderTextColor: Theme.grey500
                Accessible.role: Accessible.EditableText
                Accessible.name: input.label
                Accessible.description: input.error
                onTextChanged: if (text !== input.value) input.edited(text)
                Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus()
                background: Rectangle {
                    radius: 8
                    border.width: 1
                    border.color: area.activeFocus ? Theme.blue : (input.error.length ? Theme.errorText : Theme.grey500)
                }
            }
        }
        Text {
            visible: input.error.length > 0
            text: input.error
            color: Theme.errorText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.errorSize
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    contentItem: Flickable {
        Accessible.role: Accessible.Dialog
        Accessible.name: "Basic Information"
        implicitHeight: form.implicitHeight
        contentHeight: form.implicitHeight
        clip: true
        Column {
            id: form
            width: parent.width
            spacing: 12
            BrandText {
                width: parent.width
                text: "Basic Information"
                font.pixelSize: 22
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
            }
            Input {
                label: "Name"
                value: dialog.form ? dialog.form.name : ""
                error: dialog.form ? dialog.form.nameError : ""
                onEdited: (t) => dialog.form.name = t
            }
            Input {
                label: "Email"
                value: dialog.form ? dialog.form.email : ""
                error: dialog.form ? dialog.form.emailError : ""
                onEdited: (t) => dialog.form.email = t
            }
            Input {
                label: "Phone"
                value: dialog.form ? dialog.form.phone : ""
                error: dialog.form ? dialog.form.phoneError : ""
                onEdited: (t) => dialog.form.phone = t
            }
            Input {
                label: "Address"
                lines: 4
                value: dialog.form ? dialog.form.address : ""
                error: dialog.form ? dialog.form.addressError : ""
                onEdited: (t) => dialog.form.address = t
            }
            BrandButton {
                objectName: "submit"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 40
                radius: 10
                fontSize: 16
                text: "Submit"
                onClicked: if (dialog.form.submit()) dialog.close()
            }
        }
    }
}
