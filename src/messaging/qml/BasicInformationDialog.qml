import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// "Basic Information": four inputs kept by the thread until a post succeeds, checked on Submit.
Dialog {
    id: dialog
    property var threadState
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent ? parent.width - 32 : 360)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : 640)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { radius: 16; color: Theme.white }

    component Input: Column {
        id: input
        property string label
        property string value
        property string error
        property int lines: 1
        signal edited(string text)
        width: parent.width
        spacing: 2
        TextArea {
            id: field
            objectName: input.label
            width: parent.width
            text: input.value
            placeholderText: input.label
            wrapMode: input.lines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
            height: input.lines > 1 ? Math.min(Math.max(implicitHeight, 4 * 22 + 16), 7 * 22 + 16) : implicitHeight
            font.family: Theme.inquiryFormFamily
            font.pixelSize: 16
            color: Theme.black
            placeholderTextColor: Theme.grey500
            Accessible.role: Accessible.EditableText
            Accessible.name: input.label
            Accessible.description: input.error
            onTextChanged: {
                if (input.lines === 1 && text.indexOf("\n") >= 0)
                    text = text.replace(/\n/g, "")
                input.edited(text)
            }
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus()
            background: Rectangle {
                radius: 8
                border.width: 1
                border.color: field.activeFocus ? Theme.blue : (input.error.length ? Theme.errorText : Theme.grey500)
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
                value: dialog.threadState ? dialog.threadState.inquiryName : ""
                error: dialog.threadState ? dialog.threadState.nameError : ""
                onEdited: (t) => dialog.threadState.inquiryName = t
            }
            Input {
                label: "Email"
                value: dialog.threadState ? dialog.threadState.inquiryEmail : ""
                error: dialog.threadState ? dialog.threadState.emailError : ""
                onEdited: (t) => dialog.threadState.inquiryEmail = t
            }
            Input {
                label: "Phone"
                value: dialog.threadState ? dialog.threadState.inquiryPhone : ""
                error: dialog.threadState ? dialog.threadState.phoneError : ""
                onEdited: (t) => dialog.threadState.inquiryPhone = t
            }
            Input {
                label: "Address"
                lines: 4
                value: dialog.threadState ? dialog.threadState.inquiryAddress : ""
                error: dialog.threadState ? dialog.threadState.addressError : ""
                onEdited: (t) => dialog.threadState.inquiryAddress = t
            }
            BrandButton {
                objectName: "submit"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 40
                radius: 10
                fontSize: 16
                text: "Submit"
                onClicked: if (dialog.threadState.submitInquiry()) dialog.close()
            }
        }
    }
}
