#pragma once
// What the caps promise, checked on the parser's own tree: with a depth cap of 8 the bounded
// document never parses deeper than the parser's additions allow (a table's tbody and tr), and it
// never makes more nodes than it has bytes. A hole in the pre-scan's count shows here with a few
// hundred bytes, long before it shows as time.

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bounded_html.h"
#include "core/gumbo_document.h"

namespace fuzz_html {

inline void checkBoundedParse(std::string_view input)
{
    constexpr core::HtmlLimits small{4096, 8};
    const core::BoundedHtml bounded = core::boundHtml(input, small);
    if (bounded.html.size() > 3 * std::min(input.size(), small.maxBytes) + 16)
        std::abort();
    const core::GumboDocument parsed(bounded.html);
    std::size_t nodes = 0;
    std::size_t deepest = 0;
    std::vector<std::pair<const GumboNode *, std::size_t>> stack{{parsed.document(), 0}};
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        ++nodes;
        deepest = std::max(deepest, depth);
        if (const GumboVector *children = core::childrenOf(node))
            for (unsigned i = 0; i < children->length; ++i)
                stack.push_back({static_cast<const GumboNode *>(children->data[i]), depth + 1});
    }
    // html and body, then at most three elements for each one counted (td: tbody, tr, td), and text.
    if (deepest > 2 + 3 * small.maxDepth + 1)
        std::abort();
    if (nodes > bounded.html.size() + 8)
        std::abort();
}

}  // namespace fuzz_html
