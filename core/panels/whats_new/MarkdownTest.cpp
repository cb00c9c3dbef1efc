/*
 * Runs a table of Markdown samples through the converter and compares each result with the exact
 * markup expected.
 */
#include "core/panels/whats_new/Markdown.h"

#include <gtest/gtest.h>

namespace Platform::Core {

TEST(Markdown, BecomesMarkup) {
    // Four hashes, a mark without a space after it and underscores have no meaning here and must
    // come back unchanged. The "$1" in a link's address must also survive, although the
    // replacement patterns use the same form for their groups.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"# A\r\n\r\n## *B*\n### C", "<size=130%><b>A</b></size>\n\n<size=115%><b><i>B</i></b></size>\n"
                                     "<size=105%><b>C</b></size>"},
        {"#### deep\n#word\n-dash\n_under_", "#### deep\n#word\n-dash\n_under_"},
        {"- one\n   * **two**\n03. three", "  • one\n  • <b>two</b>\n  03. three"},
        {"**a** and *b*, 2 * 3 * 4", "<b>a</b> and <i>b</i>, 2 * 3 * 4"},
        {"`a **b**`", "<color=#FFD54F>a <b>b</b></color>"},
        {"[go](https://a.example/?q=$1)", "<link=\"https://a.example/?q=$1\"><u>go</u></link>"},
        {"[no](a\"b) [no](a b)", "[no](a\"b) [no](a b)"},
        {"1 <b> 2", "1 <noparse><</noparse>b> 2"},
    };
    for (const auto& [markdown, markup] : cases) EXPECT_EQ(MarkdownToRichText(markdown), markup);
}

} // namespace Platform::Core
