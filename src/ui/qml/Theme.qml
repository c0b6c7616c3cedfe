pragma Singleton
import QtQuick
import Market.Ui

// The look in one place: colours, font families and the sizes several views share. The palette keeps
// Material's names (indigo 50…800, grey 100…900); the roles after it say where a colour goes when that
// is narrower than "indigo" or "grey". Icons are in Icons.
QtObject {
    // Light or dark, as the member chose on this device or the desktop prefers.
    readonly property bool dark: Appearance.dark

    // The brand gradient, left to right.
    readonly property color brandStart: "#29AAE1"
    readonly property color brandMiddle: "#283B8E"
    readonly property color brandEnd: "#3454D1"

    readonly property color white: "#FFFFFF"
    readonly property color black: "#000000"
    readonly property color indigo50: "#E8EAF6"
    readonly property color indigo: "#3F51B5"
    readonly property color indigo800: "#283593"
    readonly property color grey100: "#F5F5F5"
    readonly property color grey200: "#EEEEEE"
    readonly property color grey300: "#E0E0E0"
    readonly property color grey400: "#BDBDBD"
    readonly property color grey500: "#9E9E9E"
    readonly property color grey600: "#757575"
    readonly property color grey700: "#616161"
    readonly property color grey800: "#424242"
    readonly property color grey900: "#212121"
    readonly property color red50: "#FFEBEE"
    readonly property color red: "#F44336"
    readonly property color red700: "#D32F2F"
    readonly property color red900: "#B71C1C"
    readonly property color blue: "#2196F3"
    readonly property color green: "#4CAF50"
    readonly property color amber: "#FFC107"

    readonly property color amber800: "#FF8F00"
    readonly property color deepOrange: "#FF5722"
    readonly property color darkRed: "#8B0000"

    readonly property color focusRing: amber
    readonly property color tabSelected: indigo800  // the pill of the chosen tab
    readonly property color tabIdle: grey300
    readonly property color band: "#1F9E9E9E"      // a light translucent grey strip
    readonly property color errorText: red700
    readonly property color divider: grey300
    readonly property color fieldShadow: "#1F000000"     // a white input is lifted by it, not bordered
    readonly property color pressedOnBrand: "#33FFFFFF"  // an icon button held down on the gradient
    readonly property color spinnerBox: "#CC000000"
    readonly property color emojiPanel: "#F2F2F2"
    readonly property color unsentBackground: red50
    readonly property color unsentText: red900

    // Messages: the member's own on indigo, the other member's on grey, a removed one outlined.
    readonly property color bubbleMine: indigo
    readonly property color bubbleTheirs: grey200
    readonly property color textOnBubbleMine: white
    readonly property color textOnBubbleTheirs: black
    readonly property color removedBubbleBorder: grey300
    readonly property color removedBubbleText: grey500
    readonly property color removedBubbleDate: grey600   // readable on white at the date's small size

    readonly property string fontFamily: "Nunito Sans"
    readonly property string emojiFamily: "Noto Color Emoji"
    // Not among the app's fonts: the inquiry form names it and gets the system's fallback.
    readonly property string inquiryFormFamily: "verdana_regular"

    readonly property int textSize: 14
    readonly property int titleSize: 18      // title bars
    readonly property int dateSize: 12       // under a message, beside a conversation
    readonly property int errorSize: 12      // a form field's message
    readonly property int iconSize: 24
    readonly property int largeIconSize: 30  // sheet tiles and menu entries
}
