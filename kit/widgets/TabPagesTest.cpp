/*
 * Builds three-page tab sets from callbacks that the tests supply, presses a tab through its click
 * event, and checks which pages are active, which index counts as open and what the mark callback
 * was told. Tabs are looked up by name under the popup and pages under the holder.
 */
#include "kit/widgets/TabPages.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

using TabPagesTest = SceneTest;

TEST_F(TabPagesTest, ATabOpensItsPageAloneAndMarksItself) {
    Node& popup = root.AddChild("Popup");
    Node& holder = root.AddChild("Holder");
    std::vector<std::pair<std::string, bool>> marks;
    TabPages& tabs = TabPages::Build(
        popup, holder, 3,
        {.tab = [](Node& row, int index) -> Button& { return ButtonArea(row, fmt::format("Tab{}", index)); },
         .mark = [&marks](Button& tab, bool open) { marks.emplace_back(tab.GetNode().Name(), open); }});
    // Reads each page's own active flag in index order, so that one comparison shows both that the
    // right page is on and that the others are off.
    const auto shown = [&] {
        std::vector<bool> pages;
        for (int index = 0; index < 3; ++index) pages.push_back(tabs.Page(index).IsActiveSelf());
        return pages;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(holder.Find("Page1"), &tabs.Page(1));

    // Drops whatever was reported before, so that the list checked below holds the calls of one
    // press alone.
    marks.clear();
    popup.Find("Tab2")->Get<Button>()->onClick.Raise();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tabs.OpenedPage(), 2);
    // One press reports on all three tabs in index order, the closed ones as well as the opened
    // one.
    EXPECT_EQ(marks, (std::vector<std::pair<std::string, bool>>{{"Tab0", false}, {"Tab1", false}, {"Tab2", true}}));

    // A page that is not there changes nothing.
    marks.clear();
    // 3 is one past the last index and -1 one before the first, so both ends of the range are
    // tried.
    tabs.OpenPage(3);
    tabs.OpenPage(-1);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(tabs.OpenedPage(), 2);
}

TEST_F(TabPagesTest, PagesTakeTheirOwnNamesAndTheRestTheNumberedOne) {
    Node& popup = root.AddChild("Popup");
    Node& holder = root.AddChild("Holder");
    TabPages& tabs = TabPages::Build(
        popup, holder, 3,
        {.pageNames = {"Rules", "Pays"},
         .tab = [](Node& row, int index) -> Button& { return ButtonArea(row, fmt::format("Tab{}", index)); },
         .mark = [](Button&, bool) {}});
    EXPECT_EQ(holder.Find("Rules"), &tabs.Page(0));
    EXPECT_EQ(holder.Find("Pays"), &tabs.Page(1));
    // Two names are given for three pages, so index 2 has none left and falls back to "Page" and
    // its index.
    EXPECT_EQ(holder.Find("Page2"), &tabs.Page(2));
    popup.Find("Tab1")->Get<Button>()->onClick.Raise();
    EXPECT_TRUE(holder.Find("Pays")->IsActiveSelf());
    EXPECT_FALSE(holder.Find("Rules")->IsActiveSelf());
}

} // namespace
} // namespace Kit
