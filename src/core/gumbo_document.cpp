/*
 * Owns a gumbo parse tree for its lifetime and finds children in it, with one shared set of
 * options for both parsing and freeing.
 */
#include "core/gumbo_document.h"

namespace core {
namespace {

const GumboOptions &quiet()
{
    static const GumboOptions options = [] {
        GumboOptions o = kGumboDefaultOptions;
        o.max_errors = 0;
        return o;
    }();
    return options;
}

}  // namespace

GumboDocument::GumboDocument(std::string_view html)
        : output_(gumbo_parse_with_options(&quiet(), html.data(), html.size()))
{}

GumboDocument::~GumboDocument()
{
    // Gumbo frees through the deallocator in the options, so these must match the ones used for
    // parsing.
    gumbo_destroy_output(&quiet(), output_);
}

const GumboVector *childrenOf(const GumboNode *node)
{
    switch (node->type) {
    case GUMBO_NODE_DOCUMENT: return &node->v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: return &node->v.element.children;
    // Other nodes keep a different member of the union `v`, so reading element children there
    // would be invalid.
    default: return nullptr;
    }
}

const GumboNode *childElement(const GumboNode *parent, GumboTag tag)
{
    const GumboVector *children = childrenOf(parent);
    for (unsigned i = 0; children && i < children->length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children->data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == tag)
            return child;
    }
    return nullptr;
}

}  // namespace core
