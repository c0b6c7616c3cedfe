import QtQuick
import QtQuick.Templates as T
import Market.Ui

// A screen of the app. Qt 6.4 reports every Page to assistive technology as a "page tab", whatever role
// it declares, so a screen reader would read each screen as one more tab beside the home tabs and under
// the same names ("Chat", "My Order"). The page itself stays out of the accessibility tree; its title
// bar names the screen and its content reads as before.
//
// The unstyled page with Material's size rules and background, so that the first frame (home) needs no
// Qt Quick Controls style.
T.Page {
    Accessible.ignored: true
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    background: Rectangle { color: Theme.white }
}
