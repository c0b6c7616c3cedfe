import QtQuick
import QtQuick.Controls

// A screen of the app. Qt 6.4 reports every Page to assistive technology as a "page tab", whatever role
// it declares, so a screen reader would read each screen as one more tab beside the home tabs and under
// the same names ("Chat", "My Order"). The page itself stays out of the accessibility tree; its title
// bar names the screen and its content reads as before.
Page {
    Accessible.ignored: true
}
