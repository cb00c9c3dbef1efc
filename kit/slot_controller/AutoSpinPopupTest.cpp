/*
 * Checks the popup's count, its preset layout and its texts. The stepping is tested as a plain
 * function, while the layout and texts need a popup built in a scene.
 */
#include "kit/slot_controller/AutoSpinPopup.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Controller {
namespace {

TEST(AutoSpinPopupTest, ACountStepsByOneAndGoesRoundAtBothEndsAlsoFromNoneChosenYet) {
    struct Case {
        int count;
        bool up;
        int expected;
    };
    // 999 must still reach 1000, and only the step after that goes round to 1. From 0, up gives 1
    // and down gives the maximum.
    for (const Case step : {Case{5, true, 6}, Case{5, false, 4}, Case{1000, true, 1}, Case{1, false, 1000},
                            Case{0, true, 1}, Case{0, false, 1000}, Case{999, true, 1000}})
        EXPECT_EQ(StepAutoSpinCount(step.count, step.up, 1000), step.expected)
            << step.count << (step.up ? " up" : " down");
}

class AutoSpinPopupLayoutTest : public SceneTest {
protected:
    // The scene has no bundle: the card's and the steps' pictures are missing.
    void TearDown() override { TakeFaults(); }
};

TEST_F(AutoSpinPopupLayoutTest, PresetsReadRowByRowInTheirOrderEachRowCentredAShortLastOneToo) {
    AutoSpinPopup& popup = AutoSpinPopup::Build(
        root, {.autoOptions = {10, 20, 30, 40, 50},
               .look = {.columns = 3, .presetsTop = 100, .presetPitch = {200, 90}, .preset = {.size = {180, 80}}}});
    std::vector<std::tuple<std::string, float, float>> places;
    for (const Ref<Button>& button : popup.AutoSpinOptions_Button)
        places.emplace_back(button->label->GetText(), button->GetNode().Position().x, button->GetNode().Position().y);
    // The full row puts its three presets a pitch of 200 apart around 0. The last row's two stand
    // half a pitch either side of the middle, and 90 lower, at 10.
    EXPECT_EQ(places, (std::vector<std::tuple<std::string, float, float>>{
                          {"10", -200, 100}, {"20", 0, 100}, {"30", 200, 100}, {"40", -100, 10}, {"50", 100, 10}}));
    EXPECT_FALSE(popup.GetNode().IsActiveSelf());
}

TEST_F(AutoSpinPopupLayoutTest, AChoiceBelowOneKeepsTheCountAndTheCostIsInThePlainNumberForm) {
    AutoSpinPopup& popup = AutoSpinPopup::Build(root, {.autoOptions = {15}, .autoSpinCounter = 0, .showsCost = true});
    EXPECT_EQ(popup.autoSpinShowText->GetText(), "0");
    // 0 is refused, so the popup still has no count to play.
    popup.Choose(0);
    EXPECT_EQ(popup.autoSpinCounter, 0);
    popup.Choose(25);
    // `Choose` leaves the label alone, which would read "0" without this call.
    popup.ShowCount();
    // 0.2 * 25 makes 5, written without decimals.
    popup.UpdateAutoSpinCost(0.2 * popup.autoSpinCounter);
    EXPECT_EQ(popup.autoSpinShowText->GetText(), "25");
    EXPECT_EQ(popup.autoSpinCost->GetText(), "5");
}

} // namespace
} // namespace Kit::Controller
