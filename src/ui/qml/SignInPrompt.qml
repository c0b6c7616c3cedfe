pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// Shown by list pages that hold no data: the "something went wrong" picture above "Please login",
// which leaves the sign-in screen as the only page.
Column {
    id: prompt
    property real topGap: 18
    spacing: 18
    topPadding: topGap

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: prompt.width - 60
        height: width * 0.75
        source: "qrc:/assets/images/swr.jpeg"
        fillMode: Image.PreserveAspectCrop
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Something went wrong")
    }
    BrandButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 170
        height: 45
        radius: 30
        fontSize: Theme.mainButtonTextSize
        text: qsTr("        Please login       ")
        onClicked: Navigator.replaceAll(Routes.LoginScreen)
    }
}
