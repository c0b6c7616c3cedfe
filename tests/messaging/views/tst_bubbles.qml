import QtQuick
import QtTest
import Market.Ui
import Market.Messaging

// Bubbles of every kind, both conversation row forms, the deletion dialog's cases and the emoji panel.
Item {
    id: root
    width: 400
    height: 800

    Component {
        id: bubbleComponent
        ThreadBubble {
            width: 400
            index: 0
            kind: BubbleKind.Ordinary
            mine: false
            text: "Hello"
            deleted: false
            date: "Mar 7, 2023"
            showClickHere: false
            showCreateInvoice: false
            accessibleName: "Message: Hello, Mar 7, 2023"
        }
    }
    Component {
        id: rowComponent
        ConversationRow {
            width: 400
            index: 0
            title: "Ana Cruz"
            subTitle: "Aircon cleaning"
            showSubTitle: true
            lastMessage: "Hello"
            trailing: "2 days ago"
            picture: "qrc:/assets/images/fd.gif"
            hasPicture: false
            unread: true
            searchMode: false
            accessibleName: "Ana Cruz, unread"
        }
    }
    Component { id: deleteComponent; DeleteDialog {} }
    Component { id: inputComponent; BrandTextField { width: 300; hint: "Message" } }
    Component { id: emojiComponent; EmojiPanel { width: 400; model: EmojiPanelModel {} } }

    function findWhere(item, test) {
        if (!item) return null
        if (test(item)) return item
        const kids = item.children || []
        for (let i = 0; i < kids.length; ++i) {
            const found = findWhere(kids[i], test)
            if (found) return found
        }
        if (item.contentItem && item.contentItem !== item) return findWhere(item.contentItem, test)
        return null
    }
    function findNamed(item, name) { return findWhere(item, (i) => i.objectName === name) }
    function texts(item, out) {
        out = out || []
        if (!item) return out
        if (item.text !== undefined && typeof item.text === "string" && item.visible) out.push(item.text)
        const kids = item.children || []
        for (let i = 0; i < kids.length; ++i) texts(kids[i], out)
        let listed = false
        for (let i = 0; i < kids.length; ++i) if (kids[i] === item.contentItem) listed = true
        if (item.contentItem && item.contentItem !== item && !listed) texts(item.contentItem, out)
        return out
    }

    TestCase {
        name: "Bubbles"
        when: windowShown

        function test_kinds_data() {
            return [
                { tag: "ordinary mine", props: { mine: true }, shows: "Hello", named: "bubble", right: true },
                { tag: "ordinary theirs", props: {}, shows: "Hello", named: "bubble", right: false },
                { tag: "deleted", props: { deleted: true, mine: true, text: "This message was deleted" },
                  shows: "This message was deleted", named: "bubble", right: true },
                { tag: "request theirs", props: { kind: BubbleKind.InquiryRequest, showClickHere: true, text: "We need" },
                  shows: "Click Here", named: "inquiryRequest", right: false },
                { tag: "request mine", props: { kind: BubbleKind.InquiryRequest, mine: true, text: "We need" },
                  hides: "Click Here", named: "inquiryRequest", right: true },
                { tag: "answer for provider", props: { kind: BubbleKind.InquiryAnswer, showCreateInvoice: true, text: "Name: A Email: b" },
                  shows: "Create Invoice", named: "inquiryAnswer", right: false },
                { tag: "answer for buyer", props: { kind: BubbleKind.InquiryAnswer, text: "Name: A Email: b" },
                  hides: "Create Invoice", named: "inquiryAnswer", right: false },
            ]
        }
        function test_kinds(data) {
            const bubble = createTemporaryObject(bubbleComponent, root, data.props)
            verify(bubble)
            waitForRendering(bubble)
            const shown = texts(bubble)
            if (data.shows) verify(shown.indexOf(data.shows) >= 0, shown.join("|"))
            if (data.hides) verify(shown.indexOf(data.hides) < 0, shown.join("|"))
            const box = findNamed(bubble, data.named)
            verify(box, data.named)
            const centre = box.mapToItem(bubble, box.width / 2, 0).x
            compare(centre > bubble.width / 2, data.right)
            compare(bubble.Accessible.name.length > 0, true)
        }

        // The date under an ordinary bubble: white on the member's own messages, black on the other's, and
        // readable on every card, a removed message's transparent one over the white thread included.
        function test_date_colour_data() {
            return [
                { tag: "mine", props: { mine: true }, colour: "white" },
                { tag: "mine removed", props: { mine: true, deleted: true } },
                { tag: "theirs", props: {}, colour: "black" },
                { tag: "theirs removed", props: { deleted: true } },
            ]
        }
        function luminance(c) {
            const lin = (v) => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        }
        function contrast(a, b) {
            const la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }
        function test_date_colour(data) {
            const bubble = createTemporaryObject(bubbleComponent, root, data.props)
            waitForRendering(bubble)
            const stamp = findNamed(bubble, "stamp")
            verify(stamp)
            if (data.colour)
                verify(Qt.colorEqual(stamp.color, data.colour), String(stamp.color))
            const card = findNamed(bubble, "bubble").background.color
            const behind = card.a === 0 ? Theme.page : card
            const ratio = contrast(stamp.color, behind)
            verify(ratio >= 4.5, "the date " + stamp.color + " on " + behind + ": contrast " + ratio.toFixed(2))
        }

        // Emoji in member text come in colour, as the picker shows them, not as the outline of a
        // monochrome fallback: in a bubble (the other member's, on grey) and in an input.
        function colouredPixels(item) {
            const grabbed = grabImage(item)
            let count = 0
            for (let y = 0; y < grabbed.height; ++y)
                for (let x = 0; x < grabbed.width; ++x) {
                    const c = grabbed.pixel(x, y)
                    if (Math.max(c.r, c.g, c.b) - Math.min(c.r, c.g, c.b) > 0.25)
                        ++count
                }
            return count
        }
        function test_emoji_in_colour() {
            const bubble = createTemporaryObject(bubbleComponent, root, { text: "Haha \u{1F602}" })
            waitForRendering(bubble)
            verify(colouredPixels(root.findNamed(bubble, "bubble")) > 20, "the bubble's emoji has no colour")
            const input = createTemporaryObject(inputComponent, root)
            input.input.insert(0, "Haha \u{1F602}")  // no focus: the caret is in colour too
            waitForRendering(input)
            verify(colouredPixels(input.input) > 20, "the input's emoji has no colour")
        }

        function test_tap_and_click_here() {
            const bubble = createTemporaryObject(bubbleComponent, root, { kind: BubbleKind.InquiryRequest, showClickHere: true })
            const spy = createTemporaryObject(spyComponent, root, { target: bubble, signalName: "clickHere" })
            mouseClick(findNamed(bubble, "clickHere"))
            compare(spy.count, 1)
            const plain = createTemporaryObject(bubbleComponent, root, {})
            const tapSpy = createTemporaryObject(spyComponent, root, { target: plain, signalName: "tapped" })
            mouseClick(findNamed(plain, "bubble"))
            compare(tapSpy.count, 1)
        }

        function test_row_forms_data() {
            return [
                { tag: "no keyword", props: {}, shows: ["Ana Cruz", "Aircon cleaning", "Hello", "2 days ago"] },
                { tag: "keyword", props: { trailing: "2:05 PM", searchMode: true },
                  shows: ["Ana Cruz", "2:05 PM"] },
                { tag: "no subtitle", props: { showSubTitle: false, subTitle: "" }, shows: ["Ana Cruz", "Hello"] },
            ]
        }
        function test_row_forms(data) {
            const row = createTemporaryObject(rowComponent, root, data.props)
            waitForRendering(row)
            const shown = texts(row)
            for (const t of data.shows) verify(shown.indexOf(t) >= 0, t + " in " + shown.join("|"))
            const spy = createTemporaryObject(spyComponent, root, { target: row, signalName: "opened" })
            mouseClick(row)
            compare(spy.count, 1)
        }

        // The row decides its look from what the model says: bold while unread, a form of its own while
        // searching, the placeholder a little larger than a member's picture.
        function test_row_look_data() {
            return [
                { tag: "unread", props: {}, radius: 26,
                  title: { size: 15, weight: Font.Bold, color: Theme.text },
                  subTitle: { weight: Font.Medium, color: Theme.accentText }, message: Font.Bold },
                { tag: "seen", props: { unread: false, hasPicture: true }, radius: 25,
                  title: { size: 16, weight: Font.Medium, color: Theme.textStrong },
                  subTitle: { weight: Font.Medium, color: Theme.accentText }, message: Font.Normal },
                { tag: "keyword, unread", props: { searchMode: true }, radius: 20,
                  title: { size: 16, weight: Font.DemiBold, color: Theme.text },
                  subTitle: { weight: Font.Bold, color: Theme.textMuted }, message: Font.Bold },
                { tag: "keyword, seen", props: { searchMode: true, unread: false, hasPicture: true }, radius: 20,
                  title: { size: 16, weight: Font.DemiBold, color: Theme.text },
                  subTitle: { weight: Font.Bold, color: Theme.textMuted }, message: Font.Normal },
            ]
        }
        function test_row_look(data) {
            const row = createTemporaryObject(rowComponent, root, data.props)
            waitForRendering(row)
            const picture = findWhere(row, (i) => i.description === "Ana Cruz" && i.radius !== undefined)
            const title = findWhere(row, (i) => i.text === "Ana Cruz" && i.font !== undefined)
            const subTitle = findWhere(row, (i) => i.text === "Aircon cleaning")
            const message = findWhere(row, (i) => i.text === "Hello")
            compare(picture.radius, data.radius)
            compare(title.font.pixelSize, data.title.size)
            compare(title.font.weight, data.title.weight)
            verify(Qt.colorEqual(title.color, data.title.color), "title in " + title.color)
            compare(subTitle.font.weight, data.subTitle.weight)
            verify(Qt.colorEqual(subTitle.color, data.subTitle.color), "subtitle in " + subTitle.color)
            compare(message.font.weight, data.message)
        }

        function test_delete_dialog_data() {
            return [
                { tag: "mine", choices: [{ label: "Remove for you", deleteType: "2" }, { label: "Remove for everyone", deleteType: "1" }] },
                { tag: "theirs", choices: [{ label: "Remove for you", deleteType: "2" }] },
                { tag: "theirs removed", choices: [] },
            ]
        }
        function test_delete_dialog(data) {
            const dialog = createTemporaryObject(deleteComponent, root, { message: { messageId: 1003, choices: data.choices } })
            dialog.open()
            tryCompare(dialog, "opened", true)
            const shown = texts(dialog.contentItem)
            for (const c of data.choices) verify(shown.indexOf(c.label) >= 0, shown.join("|"))
            verify(shown.indexOf("Remove for everyone") < 0 || data.choices.length === 2)
            if (data.choices.length) {
                const spy = createTemporaryObject(spyComponent, root, { target: dialog, signalName: "chosen" })
                const column = dialog.contentItem.contentItem.children[0]
                mouseClick(column.children[data.choices.length - 1])
                compare(spy.count, 1)
                compare(spy.signalArguments[0][0], 1003)
                compare(spy.signalArguments[0][1], data.choices[data.choices.length - 1].deleteType)
                tryCompare(dialog, "visible", false)
            }
        }

        function test_emoji_panel() {
            const panel = createTemporaryObject(emojiComponent, root)
            waitForRendering(panel)
            compare(panel.height, 200)
            const grid = findNamed(panel, "emojiGrid")
            compare(Math.round(grid.cellWidth), Math.round(400 / 7))
            if (panel.model.showNoRecents)
                verify(texts(panel).indexOf("No Recents") >= 0)
            panel.model.currentCategory = 1
            verify(grid.count > 7)
            const spy = createTemporaryObject(spyComponent, root, { target: panel, signalName: "picked" })
            waitForRendering(grid)
            compare(grid.itemAtIndex(0).contentItem.font.pixelSize, 32)
            mouseClick(grid.itemAtIndex(0))
            compare(spy.count, 1)
        }
    }
    Component { id: spyComponent; SignalSpy {} }
}
