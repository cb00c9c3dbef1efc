#include "kit/slot_client/RulePages.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Slot {
namespace {

struct Case {
    const char* name;
    bool slides;
    bool pageNumber;
    friend void PrintTo(const Case& shown, std::ostream* out) { *out << shown.name; }
};

struct RulePagesTest : SceneTest, testing::WithParamInterface<Case> {
    ~RulePagesTest() override {
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no")) << fault;
    }
};

/// The page shown as the counter tells it: the number between the arrows, or the dot that is lit.
int Told(const Node& panel, bool pageNumber) {
    if (pageNumber) return std::stoi(panel.Find("PageNumber")->Require<Label>().GetText()) - 1;
    for (int index = 0; index < 3; ++index)
        if ((*panel.Find(fmt::format("Dot{}", index)))["Lit"].IsActiveSelf()) return index;
    return -1;
}

/// A turn under way still tells the page it leaves; the counter moves on with the page that the turn has shown,
/// at once for a swap and as the slide ends otherwise, and a press during a slide is not counted.
TEST_P(RulePagesTest, TheCounterTellsThePageOnceTheTurnHasShownIt) {
    const auto& [name, slides, pageNumber] = GetParam();
    const Client client = BuildClient(root);
    client.ui->SetEnabled(false);
    RulePages& pages = RulePages::Build(client, 3, {}, {.slides = slides, .pageNumber = pageNumber});
    client.ui->panels->OpenRules();
    Frames(1);
    const Node& panel = pages.GetNode();
    ASSERT_EQ(Told(panel, pageNumber), 0);

    pages.NextRulesPage();
    Frames(1);
    if (slides) {
        EXPECT_EQ(Told(panel, pageNumber), 0) << "while the pages slide";
        Seconds(pages.slideDuration / 2);
        pages.NextRulesPage();
        EXPECT_EQ(Told(panel, pageNumber), 0) << "halfway through the slide";
        Seconds(pages.slideDuration);
    }
    EXPECT_EQ(pages.CurrentPage(), 1);
    EXPECT_EQ(Told(panel, pageNumber), 1);

    for (int turn = 0; turn < 2; ++turn) {
        pages.PrevRulesPage();
        Seconds(1);
    }
    EXPECT_EQ(pages.CurrentPage(), 2) << "round from the first page to the last";
    EXPECT_EQ(Told(panel, pageNumber), 2);
}

INSTANTIATE_TEST_SUITE_P(Counters, RulePagesTest,
                         testing::Values(Case{"SlidingDots", true, false}, Case{"SlidingNumber", true, true},
                                         Case{"SwappedDots", false, false}, Case{"SwappedNumber", false, true}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Kit::Slot
