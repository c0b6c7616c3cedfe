#pragma once
// The parse both HTML rules share, and a walk of its tree. For core's sources and the fuzz
// targets: it needs gumbo's header.

#include <gumbo.h>

#include <string_view>
#include <vector>

namespace core {

// Parses without recording errors: by default each parse error keeps a copy of the stack of
// open elements, which makes a deeply nested document quadratic in time and memory.
class GumboDocument {
public:
    explicit GumboDocument(std::string_view html);
    ~GumboDocument();
    GumboDocument(const GumboDocument &) = delete;
    GumboDocument &operator=(const GumboDocument &) = delete;

    const GumboNode *document() const { return output_->document; }
    const GumboNode *root() const { return output_->root; }  // <html>

private:
    GumboOutput *output_;
};

// The children of a document, element or template node; nullptr for text and comments.
const GumboVector *childrenOf(const GumboNode *node);

// The first child element of parent with that tag, or nullptr.
const GumboNode *childElement(const GumboNode *parent, GumboTag tag);

// Visits node and everything below it in document order with a stack of its own, so that depth
// costs heap, not the call stack. enter(n) returns whether to visit n's children; then, after
// them, leave(n) is called.
template <class Enter, class Leave>
void walk(const GumboNode *node, Enter &&enter, Leave &&leave)
{
    struct Frame {
        const GumboNode *node;
        unsigned next;
    };
    if (!enter(node))
        return;
    std::vector<Frame> stack{{node, 0}};
    while (!stack.empty()) {
        Frame &top = stack.back();
        const GumboVector *children = childrenOf(top.node);
        if (children && top.next < children->length) {
            const auto *child = static_cast<const GumboNode *>(children->data[top.next++]);
            if (enter(child))
                stack.push_back({child, 0});
        } else {
            leave(top.node);
            stack.pop_back();
        }
    }
}

}  // namespace core
