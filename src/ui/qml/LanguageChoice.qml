pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// The language the app is shown in on this device: the desktop's, English or Filipino, shown as the
// appearance choice beside it is. Each language is named in its own words, so a member who cannot read
// the current one still finds theirs.
Column {
    id: choice
    spacing: 14

    BrandText {
        width: choice.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Language")
        color: Theme.textMuted
        font.pixelSize: Theme.textSize
    }
    PillTabBar {
        anchors.horizontalCenter: choice.horizontalCenter
        width: Math.min(choice.width, contentWidth)
        // In the order of Language's choices.
        labels: [qsTr("  System  "), qsTr("  English  "), qsTr("  Filipino  ")]
        currentIndex: Language.choice
        Accessible.name: qsTr("Language")
        onTapped: (index) => Language.choice = index
    }
}
