pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Market.Ui
import Market.Shell

// The signed-in member's home: the current tab's page above a bar of tabs for their user type.
BrandPage {
    id: home
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Home")
    BottomNavBarState { id: homeState }
    property string shownPage: ""
    // The tab's page is made once the bar has been on screen: the member sees home at once, and the
    // page's types load after the first frame instead of before it.
    property bool barShown: false

    function showCurrentPage() {
        if (!barShown) {
            if (home.Window.window && home.Window.window.visible)
                return  // onFrameSwapped below
            barShown = true
        }
        if (shownPage === homeState.currentPage)
            return
        // Only the first page is built asynchronously, after the bar's first frame. A later tab is built at
        // once: a tab left while its page was still being built asynchronously kept that half-built page alive.
        pageLoader.asynchronous = shownPage.length === 0
        shownPage = homeState.currentPage
        pageLoader.setSource(homeState.currentPageUrl)
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.fill: parent
        asynchronous: true
        // The keyboard goes with the tab's page, as with a page on the stack: Tab starts there, not in the bar.
        onLoaded: if (home.activeFocus) (item as Item).forceActiveFocus()
    }
    Connections {
        target: homeState
        function onChanged() { home.showCurrentPage() }
    }
    Connections {
        target: home.Window.window
        enabled: !home.barShown
        function onFrameSwapped() {
            home.barShown = true
            showAfterBar.start()
        }
    }
    // The page follows once the bar's frame is out.
    Timer {
        id: showAfterBar
        interval: 0
        onTriggered: home.showCurrentPage()
    }

    footer: Rectangle {
        implicitHeight: 68
        color: Theme.card
        Accessible.role: Accessible.PageTabList
        Accessible.name: qsTr("Tabs")
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            anchors.fill: parent
            Repeater {
                model: homeState.tabs
                // A TabButton, not a plain button, so a screen reader reads each one as a tab. The unstyled
                // template: the bar draws its own look, and the style's button is a twentieth of start-up.
                delegate: T.TabButton {
                    id: tab
                    required property var modelData
                    required property int index
                    readonly property bool selected: index === homeState.selectedIndex
                    objectName: "homeTab"
                    width: parent.width / homeState.tabs.length
                    height: parent.height
                    text: qsTranslate("shell", modelData.label)
                    checkable: false
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.PageTab
                    Accessible.name: qsTranslate("shell", modelData.label)
                    Accessible.checkable: true
                    Accessible.checked: selected
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Accessible.onPressAction: if (enabled) clicked()
                    onClicked: homeState.tapTab(index)
                    background: Rectangle {
                        color: tab.selected ? Theme.selectedFill : "transparent"
                        border.width: tab.visualFocus ? 2 : 0
                        border.color: Theme.focusRing
                    }
                    contentItem: Column {
                        spacing: 2
                        topPadding: 4
                        Item {
                            width: parent.width
                            height: 34
                            TintedPicture {
                                anchors.centerIn: parent
                                width: tab.modelData.smallPicture ? 20 : 30
                                height: tab.modelData.smallPicture ? 33 : 30
                                resource: tab.modelData.image
                                tint: tab.selected ? Theme.accentText : tab.modelData.darkWhenIdle ? Theme.textMuted : Theme.hint
                                Accessible.ignored: true
                            }
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTranslate("shell", tab.modelData.label)
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.tabLabelSize
                            font.weight: tab.selected ? Font.Bold : Font.Normal
                            color: tab.selected ? Theme.accentText : Theme.textMuted
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        homeState.start()
        showCurrentPage()
    }
}
