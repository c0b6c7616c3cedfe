pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Accounts

// The member's profile from the shared holder, and the way out.
BrandPage {
    id: page
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("My Profile")
    background: Rectangle { color: Theme.pageMuted }
    sideMenu: true

    ProfileScreenState { id: profile }

    header: BrandTitleBar {
        title: qsTr("My Profile")
        showBack: true
        onBackClicked: profile.backToHome()
    }

    component InfoCard: Rectangle {
        id: card
        property string title
        property string value
        readonly property real contentHeight: cardColumn.implicitHeight
        radius: 25
        color: Theme.card
        border.color: Theme.divider
        Column {
            id: cardColumn
            anchors.centerIn: parent
            width: parent.width - 20
            spacing: 6
            BrandText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.title
                color: Theme.link
                font.pixelSize: Theme.rowTitleSize
            }
            BrandText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.value
                color: Theme.hint
                font.pixelSize: Theme.textSize
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, body.height + 40)
        clip: true

        ChasingDots {
            anchors.centerIn: parent
            visible: profile.pageState === PageState.Loading
            size: Theme.spinnerSize
            color: Theme.accentText
        }
        BrandText {
            anchors.centerIn: parent
            visible: profile.pageState === PageState.Failed
            text: profile.errorText
            font.pixelSize: Theme.messageSize
        }
        Column {
            id: body
            visible: profile.pageState === PageState.Shown
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: Math.min(parent.width - 32, 360)
            spacing: 14

            BrandText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: profile.joined
                color: Theme.textMuted
                font.pixelSize: Theme.rowTextSize
            }
            // The card grows with a long name (wrapped, at most three lines) instead of letting it spill.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(300, parent.width)
                height: Math.max(110, nameColumn.implicitHeight + 28)
                radius: 10
                color: Theme.fill
                Row {
                    anchors.fill: parent
                    anchors.margins: 14
                    spacing: 14
                    Rectangle {
                        width: 80; height: 80; radius: 40
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.card
                        MemberPicture {
                            anchors.fill: parent
                            anchors.margins: 2
                            address: profile.imageUrl
                            description: qsTr("Profile picture")
                        }
                    }
                    Column {
                        id: nameColumn
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 94
                        BrandText {
                            width: parent.width
                            text: profile.fullName
                            font.pixelSize: Theme.pageHeadingSize
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                        BrandText {
                            width: parent.width
                            text: profile.userType
                            font.pixelSize: Theme.rowTextSize
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            BrandText {
                width: parent.width
                text: profile.address
                font.pixelSize: Theme.valueSize
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            BrandText { width: parent.width; text: profile.email; font.pixelSize: Theme.contactSize; font.weight: Font.Medium; elide: Text.ElideRight }
            BrandText { width: parent.width; text: profile.phone; font.pixelSize: Theme.contactSize; font.weight: Font.Medium; elide: Text.ElideRight }
            // Side by side, narrower on a narrow window; both grow alike with a long agency name.
            Row {
                id: providerCards
                visible: profile.showProviderCards
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                readonly property real cardWidth: Math.min(150, (body.width - spacing) / 2)
                readonly property real cardHeight: Math.max(150, ownerCard.contentHeight + 40,
                                                            agencyCard.contentHeight + 40)
                InfoCard {
                    id: ownerCard
                    width: providerCards.cardWidth
                    height: providerCards.cardHeight
                    title: qsTr("Property owner")
                    value: profile.storedUserType
                }
                InfoCard {
                    id: agencyCard
                    width: providerCards.cardWidth
                    height: providerCards.cardHeight
                    title: qsTr("Agency Name")
                    value: profile.agencyName
                }
            }
            // How the app looks on this device: as the desktop prefers, or always light or dark.
            BrandText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Appearance")
                color: Theme.textMuted
                font.pixelSize: Theme.textSize
            }
            PillTabBar {
                id: appearanceChoice
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, contentWidth)
                labels: [qsTr("  System  "), qsTr("  Light  "), qsTr("  Dark  ")]
                currentIndex: Appearance.choice
                Accessible.name: qsTr("Appearance")
                onTapped: (index) => Appearance.choice = index
            }
            LanguageChoice { width: parent.width }
            Button {
                id: logoutButton
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("    Logout     ")
                focusPolicy: Qt.StrongFocus
                Accessible.name: qsTr("Logout")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                function accessiblePressAction() { if (enabled) clicked() }
                background: Rectangle {
                    implicitHeight: 44
                    radius: 4
                    color: Theme.accent
                    border.width: logoutButton.visualFocus ? 2 : 0
                    border.color: Theme.focusRing
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: logoutButton.text
                    color: Theme.textOnAccent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.pageActionTextSize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: logoutDialog.open()
            }
        }
    }

    LogoutDialog {
        id: logoutDialog
        parent: Overlay.overlay
        onYes: {
            logoutDialog.close()
            profile.confirmLogout()
        }
    }

    Component.onCompleted: profile.start()
}
