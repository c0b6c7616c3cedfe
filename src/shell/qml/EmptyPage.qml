pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Shell

// The blank page some tab indexes lead to.
BrandPage {
    background: Rectangle { color: Theme.page }
}
