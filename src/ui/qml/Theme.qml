pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// The look in one place: colours by role in a light and a dark palette, font families and the sizes
// several views share. Icons are in Icons.
QtObject {
    // Light or dark, as the member chose on this device or the desktop prefers.
    readonly property bool dark: Appearance.dark

    // The brand gradient, left to right.
    readonly property color brandStart: "#29AAE1"
    readonly property color brandMiddle: "#283B8E"
    readonly property color brandEnd: "#3454D1"

    // Every colour by its role, light : dark. Text on a surface meets WCAG 2.1 AA in both palettes (4.5:1,
    // 3:1 for large text and icons): tests/shell/contrast_test.cpp lists the pairs the views use.
    // Surfaces, from the window's back to what lies on it.
    readonly property color page: dark ? "#121212" : "#FFFFFF"
    readonly property color pageMuted: dark ? "#0C0C0C" : "#F5F5F5"   // a page whose cards are white
    readonly property color card: dark ? "#1E1E1E" : "#FFFFFF"
    readonly property color cardMuted: dark ? "#262626" : "#F5F5F5"   // a card on a white page
    readonly property color fill: dark ? "#2C2C2C" : "#EEEEEE"        // strips, the other member's bubble
    readonly property color selectedFill: dark ? "#2A3152" : "#E8EAF6"
    readonly property color divider: dark ? "#3A3A3A" : "#E0E0E0"
    readonly property color outline: dark ? "#5A5A5A" : "#BDBDBD"
    readonly property color fieldOutline: dark ? "#8A8A8A" : "#9E9E9E"
    readonly property color fieldShadow: dark ? "#66000000" : "#1F000000"  // a white input is lifted by it, not bordered
    // Texts and icons on those surfaces.
    readonly property color text: dark ? "#E8E8E8" : "#000000"
    readonly property color textStrong: dark ? "#F5F5F5" : "#212121"
    readonly property color textMuted: dark ? "#ADADAD" : "#616161"
    readonly property color hint: dark ? "#9E9E9E" : "#707070"        // placeholders, dates, idle icons
    readonly property color accent: "#3F51B5"                          // fills: buttons, the member's bubble
    readonly property color accentStrong: "#283593"                    // the chosen tab's pill
    readonly property color accentText: dark ? "#9FA8DA" : "#3F51B5"   // indigo texts and icons on a surface
    readonly property color textOnAccent: "#FFFFFF"                        // on accent fills and on the brand
    readonly property color link: dark ? "#64B5F6" : "#1976D2"
    readonly property color errorText: dark ? "#EF9A9A" : "#D32F2F"
    readonly property color danger: "#D32F2F"                          // a fill under white: "No", delete
    readonly property color callIcon: dark ? "#81C784" : "#2E7D32"
    readonly property color removedFill: dark ? "#4A4A4A" : "#9E9E9E"  // a removed answer's card
    readonly property color sellerStatus: dark ? "#FF8A80" : "#8B0000"
    readonly property color pendingStatus: dark ? "#FFB74D" : "#A15C00"
    readonly property color notCreated: dark ? "#FFAB91" : "#BF360C"
    readonly property color star: "#FFC107"
    readonly property color focusRing: "#FFC107"
    readonly property color tabIdle: dark ? "#3A3A3A" : "#E0E0E0"
    readonly property color band: "#1F9E9E9E"            // a translucent grey strip
    readonly property color pressedOnBrand: "#33FFFFFF"  // an icon button held down on the gradient
    readonly property color spinnerBox: "#CC000000"
    readonly property color emojiPanel: dark ? "#1E1E1E" : "#F2F2F2"
    readonly property color unsentBackground: dark ? "#3B1F22" : "#FFEBEE"
    readonly property color unsentText: dark ? "#FFCDD2" : "#B71C1C"

    // Messages: the member's own on indigo, the other member's on grey, a removed one outlined.
    readonly property color bubbleMine: accent
    readonly property color bubbleTheirs: fill
    readonly property color textOnBubbleMine: textOnAccent
    readonly property color textOnBubbleTheirs: text
    readonly property color removedBubbleBorder: divider
    readonly property color removedBubbleText: hint
    readonly property color removedBubbleDate: hint

    readonly property string fontFamily: "Nunito Sans"
    readonly property string emojiFamily: "Noto Color Emoji"
    // Not among the app's fonts: the inquiry form names it and gets the system's fallback.
    readonly property string inquiryFormFamily: "verdana_regular"

    // Sizes of text, each named for the kind of text that wears it: views name the kind, never a
    // number, so the texts of one kind stay alike.
    readonly property int textSize: 14          // running text, and a row's plainer lines
    readonly property int smallTextSize: 12     // small print beside a figure (a quantity)
    readonly property int dateSize: 12          // under a message, beside a conversation
    readonly property int inquiryDateSize: 11   // under an inquiry request's card
    readonly property int errorSize: 12         // a form field's message
    readonly property int tabLabelSize: 12      // under a bottom tab's picture
    readonly property int noticeSize: 12        // a slim line about the connection ("Connecting…")
    readonly property int buttonTextSize: 15
    readonly property int smallButtonTextSize: 14 // a button inside a message's card ("Create Invoice")
    readonly property int mainButtonTextSize: 18  // the label of a page's one main action
    readonly property int pageActionTextSize: 16  // the label of an action at a page's or form's foot (Logout)
    readonly property int linkSize: 18          // a link standing alone under a form ("Back to Login")
    readonly property int quietTextSize: 15     // a quiet line under a card or a failure (an exchange rate)
    readonly property int footerLinkSize: 16    // the link on the line under a sign-in form's card
    readonly property int badgeTextSize: 16     // a small button standing for a value (a payment badge)
    readonly property int messageSize: 16       // a sentence on its own: a dialog's, a toast's, a failure's
    readonly property int fieldTextSize: 16     // what is typed into an input, and its label
    readonly property int inputTextSize: 15     // what is typed into a search or message input
    readonly property int bubbleTextSize: 15    // a message in its bubble
    readonly property int inquiryTextSize: 16   // the text of an inquiry's request or answer card
    readonly property int choiceSize: 16        // an entry of a sheet's or a dialog's choices ("Delete for me")
    readonly property int dialogTitleSize: 22   // over a dialog's form ("Basic Information")
    readonly property int choiceTitleSize: 18   // over a dialog's list of choices ("Select Service")
    readonly property int rowTitleSize: 16      // the first line of a list row or card
    readonly property int denseRowTitleSize: 15 // the same, on a card that holds more lines
    readonly property int unreadRowTitleSize: 15 // a conversation's name while it has unread messages (bold)
    readonly property int messagePreviewSize: 15 // a conversation's last message under its name
    readonly property int rowTextSize: 16       // a row's other lines that are more than detail
    readonly property int rowAmountSize: 17     // the price on a list row
    readonly property int sectionSize: 17       // a caption over a part of a page ("List of Order(s)")
    readonly property int subsectionSize: 15    // a quieter one ("Amount(s)" on the provider's invoice)
    readonly property int strongSectionSize: 18 // a louder one ("Amount(s)" on the customer's invoice)
    readonly property int emptyTabSize: 17      // a tab's list that has no rows ("No Order Found")
    readonly property int titleSize: 18         // title bars
    readonly property int formHeadingSize: 24   // over a sign-in form's card
    readonly property int contactSize: 17       // an e-mail address or telephone number a page is showing
    readonly property int failureTitleSize: 18  // what went wrong, said where a page's content would be
    readonly property int balanceCaptionSize: 18 // "Available Funds" over the balance
    readonly property int balanceSize: 25
    readonly property int emptyListSize: 20     // a page's list that has no rows ("No Transaction History")
    readonly property int captionSize: 13       // a label over a figure ("K. Amount")
    readonly property int subpageTitleSize: 16  // the title bar of a page opened from another's
    readonly property int detailLabelSize: 20   // a label beside or over a value on a details page ("Price ")
    readonly property int descriptionSize: 18   // a details page's description (a product's)
    readonly property int serviceDescriptionSize: 20 // a service's, which its page sets larger
    readonly property int sectionHeadingSize: 22 // over a list within a details page ("Service Features")
    readonly property int featureSize: 20       // one entry of that list
    readonly property int cardLineSize: 18      // the lines of a person's card (a seller, an owner, a review)
    readonly property int starSize: 15          // a review's stars
    readonly property int headingSize: 20       // over a page's content or a part of a details page
    readonly property int menuNameSize: 17      // the member's name heading the side menu
    readonly property int menuDetailSize: 15    // their user type under it
    readonly property int menuEntrySize: 16     // a side menu entry
    readonly property int largeMenuEntrySize: 18 // the entries the menu sets larger
    readonly property int listHeadingSize: 19   // over a list on a tab ("Recent", "Messages")
    readonly property int subheadingSize: 16    // under a details page's heading (a property's type)
    readonly property int addressSize: 15       // the address under it
    readonly property int detailPriceSize: 20   // the price beside them
    readonly property int factSize: 13          // a fact beside its icon (beds, baths, area)
    readonly property int emptyPropertyListSize: 18 // the agent's property list when it has none
    readonly property int actionEntrySize: 18   // an entry of a property's actions
    readonly property int fieldCaptionSize: 16  // a caption over a form's input ("DATE")
    readonly property int sheetButtonTextSize: 20 // the label of a sheet's one action ("Save")
    readonly property int pickerHeadingSize: 16 // the month over a date picker's days
    readonly property int timeDigitsSize: 28    // the hour and minutes typed into the time picker
    readonly property int pageHeadingSize: 18   // what a details page is about, over its body ("Order#…")
    readonly property int valueSize: 18         // a figure or value that should stand out: a total, a status
    readonly property int amountSize: 20        // the amounts summed up at the foot of an order or invoice
    readonly property int fitMinimumSize: 10    // the least a text shrunk to fit its place is drawn at

    readonly property int iconSize: 24
    readonly property int fieldIconSize: 22     // the icon leading a form input
    readonly property int largeIconSize: 30     // sheet tiles, menu entries, an order's tile
    readonly property int pictureGlyphSize: 32  // the icon drawn where a picture is missing
    readonly property int pictureLabelSize: 13  // a label laid over a row's picture
    readonly property int inlineIconSize: 18    // an icon leading a line of a details page (location, beds)
    readonly property int rowIconSize: 16       // an icon leading a line of a row
    readonly property int rowPictureIconSize: 40 // an icon standing as a row's picture
    readonly property int emojiSize: 32         // a pickable emoji in the panel
    readonly property int emojiCategorySize: 18 // the panel's category tabs
    readonly property int spinnerSize: 50       // a page's loading animation
}
