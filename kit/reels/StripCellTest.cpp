/*
 * Drives one `StripCell` through its staged rig animations and its win amount, with no bundle
 * behind it. The fixture builds the cell on three bare layer nodes and a symbol image, and the
 * tests read the outcome from the nodes that the cell puts there, from the symbol's alpha, from a
 * count of finished passes and from the log. Time moves only as a test advances it with `Seconds`
 * or `Frames`, so the checks before such a call see the state that the cell set at once.
 */
#include "kit/reels/StripCell.h"

#include "engine/anim/RigData.h"
#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

/// A symbol's rig with a half-second "Jump" and a second skin.
Rig MakeRig() {
    // The only animation lifts the root bone by 30 over 0.5 s, and the pass counts in the tests
    // rest on that length.
    const std::shared_ptr<RigData> data = RigData::Read("symbol", *Json::Parse(R"({
        "size": [100, 100],
        "bones": [{"name": "root", "parent": -1}],
        "slots": [{"name": "body", "bone": 0, "attachment": "body"}],
        "skins": {"default": {"body": {"sprite": "plain", "width": 100, "height": 100}},
                  "gold": {"body": {"sprite": "gold", "width": 100, "height": 100}}},
        "animations": [{"name": "Jump", "duration": 0.5,
                        "timelines": [{"property": "position", "target": 0,
                                       "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 30]}]}]}]})"));
    // The sprite names in the JSON have no bundle to come from, so every picture of both skins
    // gets a small bitmap instead.
    for (RigData::Skin& skin : data->skins)
        for (auto& [number, picture] : skin.attachments) picture.sprite = Sprite::FromBitmap(Bitmap(2, 2));
    return Rig(data);
}

// Each test calls `Build` once and then works on that cell; the accessors look up by path the
// nodes that the cell makes under its layers.
struct StripCellTest : SceneTest {
    /// There is no bundle, so the box has no picture.
    ~StripCellTest() override {
        // Any fault other than a missing sprite fails the test, so an unexpected one cannot pass
        // unnoticed.
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no sprite"));
    }

    StripCell& Build() {
        const auto layer = [this](const char* name) -> Node& { return root.AddChild(name, {.size = {200, 200}}); };
        // Braced initialisers run from left to right, so the layers are added to the root in this
        // order.
        const StripCell::Layers layers{layer("Box"), layer("Frames"), layer("Amount")};
        symbol = root.AddChild("Symbol", {.size = {180, 180}}).Add<Image>(Sprite::FromBitmap(Bitmap(2, 2)));
        // The cell is a component of the box's node and only refers to the symbol, which is a
        // separate child of the root.
        return layers.box.Add<StripCell>(layers, *symbol);
    }

    RigGraphic& Rig() { return root.Find("Frames/WinRig")->Require<RigGraphic>(); }
    bool RigShows() { return root.Find("Frames/WinRig")->IsActiveSelf(); }
    Label& Amount() { return root.Find("Amount/WinLineText")->Require<Label>(); }
    // Counts the log lines that contain the text, so a test can tell one report from a repeated
    // one.
    std::size_t Errors(std::string_view text) {
        return std::size_t(std::ranges::count_if(
            logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    Ref<Image> symbol;
    // The qualified name is needed because the method `Rig` hides the type of that name inside
    // this struct.
    const Engine::Rig rig = MakeRig();
    int finished = 0;
    // Counts the ends of passes; a looping animation adds one for each.
    std::function<void()> onFinished = [this] { ++finished; };
};

TEST_F(StripCellTest, AStagedRigStandsStillInThePicturesPlaceUntilStartedAndGivesItBackAfterItsPass) {
    StripCell& cell = Build();
    ASSERT_TRUE(cell.StageSkeletalAnimation(3, rig, "Jump", "gold", onFinished));
    EXPECT_TRUE(cell.IsSkeletalMode());
    EXPECT_TRUE(RigShows());
    EXPECT_EQ(symbol->GetColor().a, 0);
    EXPECT_EQ(Rig().Skin(), "gold");
    // Twice the length of "Jump" goes by, yet nothing plays or finishes, because the rig is only
    // staged.
    Seconds(1);
    EXPECT_EQ(Rig().CurrentName(), "");
    EXPECT_EQ(finished, 0);

    cell.StartStagedAnimation();
    Frames(1);
    EXPECT_EQ(Rig().CurrentName(), "Jump");
    // A second start has nothing staged.
    cell.StartStagedAnimation();
    // Just longer than the 0.5 s pass, after which the cell must have given the symbol back by
    // itself.
    Seconds(0.6);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(cell.IsSkeletalMode());
    EXPECT_FALSE(RigShows());
    EXPECT_EQ(symbol->GetColor().a, 1);
}

TEST_F(StripCellTest, ACellThatHoldsAPassEndKeepsTheRigInItsLastPoseUntilLowered) {
    StripCell& cell = Build();
    cell.holdsPassEnd = true;
    ASSERT_TRUE(cell.StageSkeletalAnimation(3, rig, "Jump", "", onFinished));
    cell.StartStagedAnimation();
    Seconds(1);
    // Holding the last pose does not hold back the report: the callback has run although the rig
    // still stands.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(cell.IsSkeletalMode());
    EXPECT_TRUE(RigShows());
    EXPECT_EQ(symbol->GetColor().a, 0);
    cell.Lower();
    EXPECT_FALSE(RigShows());
    EXPECT_EQ(symbol->GetColor().a, 1);
}

TEST_F(StripCellTest, ALoopingRigReportsEveryPassUntilItIsStoppedAndThePictureFadesBackIn) {
    StripCell& cell = Build();
    ASSERT_TRUE(cell.StageSkeletalAnimation(3, rig, "Jump", "", onFinished, true));
    cell.StartStagedAnimation();
    // Passes of 0.5 s end at 0.5, 1.0 and 1.5 s, which makes three by now, with the fourth under
    // way.
    Seconds(1.6);
    EXPECT_EQ(finished, 3);
    EXPECT_TRUE(RigShows());
    cell.StopWinAnimation(0.2f);
    EXPECT_FALSE(RigShows());
    // Halfway through the 0.2 s fade the alpha is near 0.5; the wide bounds leave room for the
    // length of a frame.
    Seconds(0.1);
    EXPECT_GT(symbol->GetColor().a, 0.2f);
    EXPECT_LT(symbol->GetColor().a, 0.8f);
    Seconds(0.15);
    EXPECT_EQ(symbol->GetColor().a, 1);
    // Long enough for two more passes, so an unchanged count shows that the stopped loop no longer
    // reports.
    Seconds(1);
    EXPECT_EQ(finished, 3);
}

TEST_F(StripCellTest, WhatCannotBeStagedIsRefusedAndAMissingAnimationIsLogged) {
    StripCell& cell = Build();
    // A rig without data and an empty animation name are both refused, as is a name that the rig
    // lacks; the last must also be logged, once.
    EXPECT_FALSE(cell.StageSkeletalAnimation(3, {}, "Jump", "", onFinished));
    EXPECT_FALSE(cell.StageSkeletalAnimation(3, rig, "", "", onFinished));
    EXPECT_FALSE(cell.StageSkeletalAnimation(3, rig, "Spin", "", onFinished));
    EXPECT_EQ(Errors("[SlotSymbolView] Symbol 3: skeleton has no animation 'Spin'. Check the symbolWinAnims entry on "
                     "SlotView."),
              1);
    EXPECT_FALSE(cell.IsSkeletalMode());
    // No sequence in the bundle.
    EXPECT_FALSE(cell.StageFrameAnimation("win/3", 0, onFinished));
    // Nor while a rig stands in the picture's place.
    ASSERT_TRUE(cell.StageSkeletalAnimation(3, rig, "Jump", "", onFinished));
    EXPECT_FALSE(cell.StageFrameAnimation("win/3", 0, onFinished));
    // Clearing also drops what was staged: the start below finds nothing to play, and the count
    // stays at 0 after a full second.
    cell.Clear();
    EXPECT_FALSE(RigShows());
    EXPECT_EQ(symbol->GetColor().a, 1);
    cell.StartStagedAnimation();
    Seconds(1);
    EXPECT_EQ(finished, 0);
}

TEST_F(StripCellTest, TheAmountGrowsAndFadesInAndFadesOut) {
    StripCell& cell = Build();
    cell.ShowWinText(2.5);
    EXPECT_EQ(Amount().PlainText(), "2.5");
    // Both tweens start from their first values at once: clear, and at three quarters of the size.
    EXPECT_EQ(Amount().GetColor().a, 0);
    EXPECT_FLOAT_EQ(Amount().GetNode().Scale().x, 0.75f);
    // Half of the default `winTextFadeDuration` of 0.2 s.
    Seconds(0.1);
    EXPECT_GT(Amount().GetColor().a, 0.2f);
    EXPECT_LT(Amount().GetColor().a, 0.8f);
    Seconds(0.2);
    EXPECT_EQ(Amount().GetColor().a, 1);
    EXPECT_FLOAT_EQ(Amount().GetNode().Scale().x, 1);
    // Shown again, it grows in again but stays opaque.
    cell.ShowWinText(3);
    EXPECT_EQ(Amount().GetColor().a, 1);
    EXPECT_FLOAT_EQ(Amount().GetNode().Scale().x, 0.75f);

    cell.HideWinText();
    Seconds(0.1);
    // The label stays active while it fades and is switched off only at the end, with its alpha
    // set back to 1.
    EXPECT_TRUE(Amount().GetNode().IsActiveSelf());
    Seconds(0.15);
    EXPECT_FALSE(Amount().GetNode().IsActiveSelf());
    EXPECT_EQ(Amount().GetColor().a, 1);
    // Hidden already, it is reset at once whatever the time.
    cell.HideWinText(5);
    EXPECT_FALSE(Amount().GetNode().IsActiveSelf());
    cell.ShowWinText(1);
    // This cuts off an amount that has just begun to grow at 0.75, so its scale must be put back
    // to 1 as well.
    cell.HideWinText(0);
    EXPECT_FALSE(Amount().GetNode().IsActiveSelf());
    EXPECT_FLOAT_EQ(Amount().GetNode().Scale().x, 1);
}

TEST_F(StripCellTest, AnAmountThatDoesNotGrowOnlyFadesInAndOneStandingWholeIsLeftAsItIs) {
    StripCell& cell = Build();
    cell.winTextGrows = false;
    cell.ShowWinText(2.5);
    EXPECT_EQ(Amount().GetColor().a, 0);
    EXPECT_FLOAT_EQ(Amount().GetNode().Scale().x, 1);
    Seconds(0.1);
    EXPECT_GT(Amount().GetColor().a, 0.2f);
    EXPECT_LT(Amount().GetColor().a, 0.8f);
    EXPECT_FLOAT_EQ(Amount().GetNode().Scale().x, 1);
    Seconds(0.2);
    EXPECT_EQ(Amount().GetColor().a, 1);
    // Shown again, it takes the new amount and stays as it stands.
    cell.ShowWinText(3);
    EXPECT_EQ(Amount().PlainText(), "3");
    EXPECT_EQ(Amount().GetColor().a, 1);
    EXPECT_FLOAT_EQ(Amount().GetNode().Scale().x, 1);
    // Shown again as it fades out, it fades back in from where it was.
    cell.HideWinText();
    Seconds(0.1);
    // The exact alpha is kept to show that the new fade starts from it and not from 0.
    const float faded = Amount().GetColor().a;
    cell.ShowWinText(4);
    EXPECT_EQ(Amount().GetColor().a, faded);
    // Past the end of both fades, so the label being active shows that the fade out which was cut
    // short does not hide it later.
    Seconds(0.25);
    EXPECT_TRUE(Amount().GetNode().IsActiveSelf());
    EXPECT_EQ(Amount().GetColor().a, 1);
}

} // namespace
} // namespace Kit
