pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates
import Market.Ui

// The navigator's stack on screen, page for page. Pages are made here rather than by StackView: Qt 6.4's
// StackView can only replace a page together with every page above it, and the navigator's root swap
// keeps the pages above. A page is destroyed once the stack lets it go, unless it is being kept.
StackView {
    id: stack
    property var kept: []

    // Material's slides: in from the right on push and replace, back from the left on pop.
    readonly property real slide: (mirrored ? -0.5 : 0.5) * width
    pushEnter: Transition { PageSlide { fromX: stack.slide; toX: 0; fadeIn: true } }
    pushExit: Transition { PageSlide { fromX: 0; toX: -stack.slide; fadeIn: false } }
    replaceEnter: Transition { PageSlide { fromX: stack.slide; toX: 0; fadeIn: true } }
    replaceExit: Transition { PageSlide { fromX: 0; toX: -stack.slide; fadeIn: false } }
    popEnter: Transition { PageSlide { fromX: -stack.slide; toX: 0; fadeIn: true } }
    popExit: Transition { PageSlide { fromX: 0; toX: stack.slide; fadeIn: false } }

    function make(url, properties) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("cannot open " + url + ": " + component.errorString())
            return null
        }
        const page = component.createObject(stack, properties)
        if (!page)
            return null  // Qt has said why
        page.StackView.removed.connect(function() {
            // While the root closes, the pages go with the stack.
            if (stack && stack.kept.indexOf(page) < 0)
                page.destroy()
        })
        return page
    }

    function swapRoot(url, properties) {
        const above = []
        for (let i = 1; i < depth; ++i)
            above.push(get(i, StackView.DontLoad))
        kept = above
        clear(StackView.Immediate)
        kept = []
        push([make(url, properties)].concat(above), StackView.Immediate)
    }

    Connections {
        target: Navigator
        function onPushed(url, properties) { stack.push(stack.make(url, properties)) }
        function onPopped() { stack.pop() }
        function onReplacedAll(url, properties) {
            stack.clear(StackView.Immediate)
            stack.push(stack.make(url, properties), StackView.Immediate)
        }
        // Every page goes, the new one slides in over the one on top as a pushed page does.
        function onStartedOver(url, properties) { stack.replace(null, stack.make(url, properties)) }
        function onRootReplaced(url, properties) { stack.swapRoot(url, properties) }
    }

    // The keyboard goes with the page on top, also when it was pushed from a popup that had the focus
    // (an entry of the side menu): Tab starts there, and the back keys below reach this stack.
    onCurrentItemChanged: if (currentItem) currentItem.forceActiveFocus()

    // The platform's back action: the top page closes when a page lies below it (the sign-in screen
    // after a password reset, any pushed page). Popups and the drawer take their own Escape first.
    Keys.onEscapePressed: (event) => event.accepted = stack.goBack()
    Keys.onBackPressed: (event) => event.accepted = stack.goBack()
    function goBack() {
        if (Navigator.depth <= 1)
            return false
        Navigator.pop()
        return true
    }
}
