// Server HTML shown as rich text: the text-level markup stays, everything that would fetch, run or
// link goes.
#include <gtest/gtest.h>

#include "core/rich_text.h"

// Compares whole strings, so a change in how the output is written, such as the case of tag names,
// fails here too.
TEST(SafeRichText, KeepsTextLevelMarkupAndDropsTheRest)
{
    // Dropped tags come in two kinds: `<a>`, `<div>` and `<span>` leave their text, while
    // `<script>`, `<svg>` and `<select>` take their content along. Text that looks like markup
    // stays escaped, or the view would read it as tags; the content of `<xmp>` is text to the
    // parser, so its `<b>` comes out as `&lt;b&gt;`.
    const struct {
        const char *html;
        const char *shown;
    } cases[] = {
        {"<p>Deep <b>clean</b></p>", "<p>Deep <b>clean</b></p>"},
        {"<p style=\"color:red\" onclick=\"x()\">Hi<br>there</p>", "<p>Hi<br>there</p>"},
        {"<ul><li><i>a</i></li><li><u>b</u></li></ul><h2>T</h2>",
         "<ul><li><i>a</i></li><li><u>b</u></li></ul><h2>T</h2>"},
        {"<p>Look <img src=\"http://x/p.png\">here</p>", "<p>Look here</p>"},
        {"<a href=\"http://x\">the site</a>", "the site"},
        {"<script>alert(1)</script><style>p{}</style>ok", "ok"},
        {"<iframe src=\"http://x\"></iframe><svg><image href=\"http://x\"/></svg>ok", "ok"},
        {"<div><span>plain</span></div>", "plain"},
        {"1 &lt; 2 &amp; &lt;img src=x&gt;", "1 &lt; 2 &amp; &lt;img src=x&gt;"},
        {"<xmp><b>raw</b></xmp>", "&lt;b&gt;raw&lt;/b&gt;"},
        {"<B>Up</B> <STRONG>s</STRONG> <Em>e</Em>", "<b>Up</b> <strong>s</strong> <em>e</em>"},
        {"<p><b>Bold<o:p></o:p></b> plain</p>", "<p><b>Bold</b> plain</p>"},
        {"<select><option>x</select><svg/>after<template>t</template>", "after"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::safeRichText(c.html), c.shown) << c.html;
}
