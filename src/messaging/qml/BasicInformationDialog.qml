pragma ComponentBehavior: Bound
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
    background: Rectangle { radius: 16; color: Theme.card }

    // The address: several lines with its label, in the same look as the one-line inputs
    // (OutlinedField). The text only ever flows in from the form (a binding the view never overwrites)
    // and out through `edited`, so a form cleared after a post shows cleared inputs.
    component AreaInput: Column {
        id: input
        property string label
        property string value
        property string error
        signal edited(string text)
        width: parent.width
        spacing: 2
        Text {
            textFormat: Text.PlainText
            text: input.label
            color: Theme.textMuted
            font.family: Theme.inquiryFormFamily
            font.pixelSize: Theme.fieldTextSize
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        TextArea {
            id: area
            textFormat: TextEdit.PlainText
            objectName: input.label
            width: parent.width
            text: input.value
            placeholderText: input.label
            wrapMode: TextEdit.Wrap
            height: Math.min(Math.max(implicitHeight, 4 * 22 + 16), 7 * 22 + 16)
            font.family: Theme.inquiryFormFamily
            font.pixelSize: Theme.fieldTextSize
            color: Theme.text
            placeholderTextColor: Theme.hint
            leftPadding: 12
            rightPadding: 12
            Accessible.role: Accessible.EditableText
            Accessible.name: input.label
            Accessible.description: input.error
            onTextChanged: if (text !== input.value) input.edited(text)
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus()
            background: Rectangle {
                radius: 8
                color: Theme.card
                border.width: 1
                border.color: area.activeFocus ? Theme.link : (input.error.length ? Theme.errorText : Theme.fieldOutline)
            }
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: input.error.length > 0
            text: input.error
            wrapMode: Text.Wrap
            color: Theme.errorText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.errorSize
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    contentItem: dialog.face
    // Made with the basic information dialog, not deferred as Qt would: its parts are named by id.
    readonly property Flickable face: Flickable {
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Basic Information")
        implicitHeight: form.implicitHeight
        contentHeight: form.implicitHeight
        clip: true
        Column {
            id: form
            width: parent.width
            spacing: 12
            BrandText {
                width: parent.width
                text: qsTr("Basic Information")
                font.pixelSize: Theme.dialogTitleSize
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
            }
            OutlinedField {
                width: parent.width
                radius: 8
                label: qsTr("Name")
                value: dialog.form ? dialog.form.name : ""
                error: dialog.form ? dialog.form.nameError : ""
                onEdited: (t) => dialog.form.name = t
            }
            OutlinedField {
                width: parent.width
                radius: 8
                label: qsTr("Email")
                value: dialog.form ? dialog.form.email : ""
                error: dialog.form ? dialog.form.emailError : ""
                onEdited: (t) => dialog.form.email = t
            }
            OutlinedField {
                width: parent.width
                radius: 8
                label: qsTr("Phone")
                value: dialog.form ? dialog.form.phone : ""
                error: dialog.form ? dialog.form.phoneError : ""
                onEdited: (t) => dialog.form.phone = t
            }
            AreaInput {
                label: qsTr("Address")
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
                fontSize: Theme.pageActionTextSize
                text: qsTr("Submit")
                onClicked: if (dialog.form.submit()) dialog.close()
            }
        }
    }
}
