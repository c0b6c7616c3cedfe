pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Accounts

// Sign-in with e-mail and password.
BrandPage {
    id: page
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Login")
    background: BrandGradient {}

    LoginScreenState {
        id: login
        email: emailField.text
        password: passwordField.text
        onDialogRequested: (title, text) => {
            errorDialog.title = title
            errorDialog.text = text
            errorDialog.open()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, card.height + 40)
        Rectangle {
            id: card
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 420)
            height: 550
            radius: 33
            color: Theme.card

            Column {
                anchors.fill: parent
                anchors.margins: 24
                anchors.topMargin: 36
                spacing: 14

                BrandText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Login Account")
                    font.pixelSize: Theme.formHeadingSize
                    font.weight: Font.DemiBold
                }
                BrandText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Discover your social & try to login")
                    color: Theme.hint
                    font.pixelSize: Theme.messageSize
                    font.weight: Font.Medium
                }
                RoundedPicture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 60
                    source: Theme.dark ? "qrc:/assets/images/kolvane_image_dark.png" : "qrc:/assets/images/kolvane_image.png"
                    description: "Kolvane"
                }
                BrandTextField {
                    id: emailField
                    width: parent.width
                    hint: qsTr("Email")
                    glyph: Icons.email
                    inputHints: Qt.ImhEmailCharactersOnly
                    errorText: login.emailError
                    onAccepted: passwordField.input.forceActiveFocus()
                }
                BrandTextField {
                    id: passwordField
                    width: parent.width
                    hint: qsTr("Password")
                    glyph: Icons.lockOpen
                    password: true
                    errorText: login.passwordError
                    onAccepted: login.login()
                    LinkText {
                        text: qsTr("Forgot?")
                        color: Theme.errorText
                        fontSize: Theme.textSize
                        onClicked: login.openForgotPassword()
                    }
                }
                Item { width: 1; height: 6 }
                BrandButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: 45
                    text: qsTr("Login")
                    onClicked: login.login()
                }
            }
        }
    }

    BrandDialog {
        id: errorDialog
        parent: Overlay.overlay
        buttons: [{ text: qsTr("OK") }]
        onTriggered: close()
    }

    Component.onCompleted: emailField.input.forceActiveFocus()
}
