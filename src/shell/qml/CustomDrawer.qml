pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Accounts
import Market.Shell

// The side menu: the member's header and the entries of their user type. Its state is made afresh
// each time it opens, so it shows what is stored at that moment. The shell holds the one menu; it
// slides in over the pages that have it attached (SideMenu in Market.Ui) and goes when they do.
Drawer {
    id: drawer
    width: Math.min(parent ? parent.width * 0.8 : 300, 320)
    height: parent ? parent.height : 600
    edge: Qt.LeftEdge
    focus: true
    interactive: SideMenu.offered

    Connections {
        target: SideMenu
        function onOpenRequested() { drawer.open() }
        function onOfferedChanged() {
            if (!SideMenu.offered)
                drawer.close()
        }
    }
    // A page opened from here, or from anywhere, covers the page and its menu.
    Connections {
        target: Navigator
        function onStackChanged() { drawer.close() }
    }

    function openLogoutDialog() {
        logoutRequested = true
        open()
    }
    property bool logoutRequested: false

    background: Rectangle { color: Theme.page }

    // Made while the menu shows, by a Repeater of one: Qt 6.4's Loader refuses a bound component.
    Repeater {
        model: drawer.visible ? 1 : 0
        delegate: Item {
            anchors.fill: parent
            CustomDrawerState {
                id: menuState
                onCloseRequested: drawer.close()
                onLogoutDialogRequested: logoutDialog.open()
            }
            Flickable {
                anchors.fill: parent
                contentHeight: column.height
                clip: true
                Column {
                    id: column
                    width: parent.width
                    padding: 12
                    spacing: 4
                    Rectangle {
                        width: column.width - 24
                        height: 96
                        radius: 14
                        color: Theme.cardMuted
                        Row {
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 12
                            Rectangle {
                                width: 64; height: 64; radius: 32
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.outline
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 60; height: 60; radius: 30
                                    color: Theme.card
                                    MemberPicture {
                                        anchors.fill: parent
                                        anchors.margins: 2
                                        address: menuState.imageUrl
                                        description: qsTr("Member picture")
                                    }
                                }
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 76
                                BrandText {
                                    width: parent.width
                                    text: menuState.name
                                    font.pixelSize: Theme.menuNameSize
                                    font.weight: Font.DemiBold
                                    elide: Text.ElideRight
                                }
                                BrandText {
                                    width: parent.width
                                    text: menuState.userType
                                    font.pixelSize: Theme.menuDetailSize
                                    font.weight: Font.Medium
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                    Item { width: 1; height: 8 }
                    Repeater {
                        model: menuState.entries
                        delegate: ItemDelegate {
                            id: entry
                            required property var modelData
                            required property int index
                            objectName: "menuEntry"
                            width: column.width - 24
                            height: 52
                            text: qsTranslate("shell", entry.modelData.label)
                            focusPolicy: Qt.StrongFocus
                            Accessible.role: Accessible.MenuItem
                            Accessible.name: qsTranslate("shell", entry.modelData.label)
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            Accessible.onPressAction: if (enabled) clicked()
                            onClicked: menuState.activate(entry.index)
                            contentItem: Row {
                                spacing: 16
                                Item {
                                    width: 30; height: 30
                                    anchors.verticalCenter: parent.verticalCenter
                                    TintedPicture {
                                        anchors.fill: parent
                                        visible: entry.modelData.image.length > 0
                                        resource: entry.modelData.image
                                        tint: entry.modelData.greyIcon ? Theme.hint : "transparent"
                                        Accessible.ignored: true
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        anchors.centerIn: parent
                                        visible: entry.modelData.image.length === 0
                                        text: entry.modelData.icon.length > 0 ? Icons[entry.modelData.icon] : ""
                                        font.family: Icons.family
                                        font.pixelSize: Theme.largeIconSize
                                        color: entry.modelData.greyIcon ? Theme.hint : Theme.text
                                        Accessible.ignored: true
                                    }
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTranslate("shell", entry.modelData.label)
                                    font.family: Theme.fontFamily
                                    font.pixelSize: entry.modelData.largeLabel ? Theme.largeMenuEntrySize : Theme.menuEntrySize
                                    font.weight: Font.Medium
                                    color: Theme.text
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                    Item { width: 1; height: 24 }
                    BrandText {
                        width: column.width - 24
                        horizontalAlignment: Text.AlignHCenter
                        text: menuState.versionText
                        color: Theme.hint
                        font.pixelSize: Theme.quietTextSize
                        font.bold: true
                    }
                }
            }
            LogoutDialog {
                id: logoutDialog
                parent: Overlay.overlay
                yesColor: Theme.accentStrong
                onClosed: if (drawer.opened) drawer.forceActiveFocus()
                onYes: {
                    logoutDialog.close()
                    drawer.close()
                    menuState.confirmLogout()
                }
            }
            Component.onCompleted: {
                if (drawer.logoutRequested) {
                    drawer.logoutRequested = false
                    logoutDialog.open()
                }
            }
        }
    }
}
