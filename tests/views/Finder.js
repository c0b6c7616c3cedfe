// Finding items of a view the way a test reads it: by their text or their object name.
function contains(list, item) {
    for (let i = 0; i < list.length; ++i)
        if (list[i] === item)
            return true
    return false
}
// The first visible item under `root` whose trimmed text passes `matches`, or null.
function byTextMatching(root, matches) {
    if (!root)
        return null
    if (root.visible !== false && root.text !== undefined && matches(String(root.text).trim()))
        return root
    const kids = root.children || []
    for (let i = 0; i < kids.length; ++i) {
        const found = byTextMatching(kids[i], matches)
        if (found)
            return found
    }
    if (root.contentItem && !contains(kids, root.contentItem))
        return byTextMatching(root.contentItem, matches)
    return null
}
function byText(root, text) {
    return byTextMatching(root, shown => shown === text)
}
function byTextStarting(root, prefix) {
    return byTextMatching(root, shown => shown.startsWith(prefix))
}
// Labels of the visible items named `name` under `root`, in order (tabs, menu entries).
function labels(root, name, out) {
    out = out || []
    if (!root || root.visible === false)
        return out
    if (root.objectName === name)
        out.push(String(root.text))
    const kids = root.children || []
    for (let i = 0; i < kids.length; ++i)
        labels(kids[i], name, out)
    if (root.contentItem && !contains(kids, root.contentItem))
        labels(root.contentItem, name, out)
    return out
}
function byObjectName(root, name) {
    if (!root)
        return null
    if (root.objectName === name)
        return root
    const kids = root.children || []
    for (let i = 0; i < kids.length; ++i) {
        const found = byObjectName(kids[i], name)
        if (found)
            return found
    }
    return null
}
// The visible items named `name` under `root`, in order.
function all(root, name, out) {
    out = out || []
    if (!root || root.visible === false)
        return out
    if (root.objectName === name)
        out.push(root)
    const kids = root.children || []
    for (let i = 0; i < kids.length; ++i)
        all(kids[i], name, out)
    if (root.contentItem && !contains(kids, root.contentItem))
        all(root.contentItem, name, out)
    return out
}
// The first item under `root` (itself included) of which `test` holds, or null.
function where(root, test) {
    if (!root)
        return null
    if (test(root))
        return root
    const kids = root.children || []
    for (let i = 0; i < kids.length; ++i) {
        const found = where(kids[i], test)
        if (found)
            return found
    }
    if (root.contentItem && !contains(kids, root.contentItem))
        return where(root.contentItem, test)
    return null
}
