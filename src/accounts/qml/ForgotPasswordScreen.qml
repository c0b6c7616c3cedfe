pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Accounts

// Asks the server to e-mail a password reset link.
BrandPage {
    id: page
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Forgot Password")
    background: BrandGradient {}

    ForgotPasswordScreenState {
        id: reset
        email: emailField.text
        onDialogRequested: (success, title, text) => {
            resultDialog.success = success
            resultDialog.title = title
            resultDialog.text = text
            resultDialog.open()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, content.height + 40)
        Column {
            id: content
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 420)
            spacing: 20

            Rectangle {
                width: parent.width
                height: 520
                radius: 25
                color: Theme.card
                Column {
                    anchors.fill: parent
                    anchors.margins: 24
                    anchors.topMargin: 32
                    spacing: 16
                    BrandText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Forgot Password")
                        font.pixelSize: Theme.formHeadingSize
                        font.weight: Font.Medium
                    }
                    BrandText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTr("Please enter your Email to reset your Password")
                        color: Theme.textMuted
                        font.pixelSize: Theme.messageSize
                    }
                    RoundedPicture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 100
                        source: "qrc:/assets/images/forgot_pass.png"
                        description: qsTr("Password reset")
                    }
                    BrandTextField {
                        id: emailField
                        width: parent.width
                        hint: qsTr("Email")
                        glyph: Icons.email
                        inputHints: Qt.ImhEmailCharactersOnly
                        errorText: reset.emailError
                        onAccepted: reset.submit()
                    }
                    Item {
                        width: parent.width
                        height: 40
                        BrandText {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Password reset Link")
                            font.pixelSize: Theme.sectionSize
                        }
                        BrandButton {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 100
                            height: 35
                            radius: 26
                            iconGlyph: Icons.arrowForward
                            text: qsTr("Send password reset link")
                            onClicked: reset.submit()
                        }
                    }
                    LinkText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Back to Login")
                        fontSize: Theme.linkSize
                        onClicked: reset.backToLogin()
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                BrandText { text: qsTr("Don’t have an account? "); color: Theme.textOnAccent; font.pixelSize: Theme.quietTextSize }
                BrandText { text: qsTr("Sign Up here "); color: Theme.textOnAccent; font.pixelSize: Theme.footerLinkSize; font.bold: true }
            }
        }
    }

    BrandDialog {
        id: resultDialog
        property bool success: false
        parent: Overlay.overlay
        buttons: [{ text: qsTr("OK") }]
        onTriggered: {
            close()
            if (success)
                reset.openLogin()
        }
    }
    Component.onCompleted: emailField.input.forceActiveFocus()
}
