/*
 * Plays out how the widgets behave over time in a scene and checks the numbers that come out. A
 * test builds nodes under `root`, changes them, lets time pass with `Frames` or `Seconds`, and
 * compares scale, spacing, opacity or playing time. The steps of a test build on each other, so a
 * changed wait also moves the moment at which later checks look.
 */
#include "core/ui/look/Ui.h"
#include "core/ui/widgets/ImageAnimation.h"
#include "core/ui/widgets/JustifiedHorizontalLayout.h"
#include "core/ui/widgets/PlatformButtonHover.h"
#include "core/ui/widgets/SkeletalAnimController.h"
#include "engine/testing/SceneTest.h"

namespace Platform::Core {
namespace {

using Widgets = SceneTest;

TEST_F(Widgets, AHoveredButtonOvershootsSettlesAndFollowsItsLayout) {
    Node& button = ButtonArea(root, "Button", {.size = {300, 100}}).GetNode();
    button.Add<PlatformButtonHover>();
    Input::FeedPointerMove(mousePointer, button.WorldPosition());
    float peak = 0;
    // The peak is gathered frame by frame, since by the last frame the scale has settled from 1.15
    // to 1.08 and the overshoot can no longer be seen.
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        peak = std::max(peak, button.Scale().x);
    }
    EXPECT_NEAR(peak, 1.15f, 0.006f);
    EXPECT_NEAR(button.Scale().x, 1.08f, 1e-4f);
    EXPECT_NEAR(button.Position().y, 8, 1e-3f);
    // Switching the button off must take away only what the hover added: the new x of 40 stays,
    // while the offset of 8 in y and the growth go.
    button.SetX(40);
    button.SetActive(false);
    EXPECT_LT(glm::distance(button.Position(), Vec2(40, 0)), 1e-3f);
    EXPECT_NEAR(button.Scale().x, 1, 1e-4f);
}

TEST_F(Widgets, AJustifiedRowCountsOnlyWhatItLaysOut) {
    Node& row = Row(root, "Row", {.size = {520, 50}, .padding = 10});
    for (const char* name : {"A", "B", "Off", "Free"}) Group(row, name, {.size = {100, 20}});
    row["Off"].SetActive(false);
    row["Free"].Add<LayoutElement>().ignoreLayout = true;
    // Padding leaves 500 of the 520, and A and B take 200, so the one gap gets 300. Counting a
    // third child would give (500 - 300) / 2 = 100.
    row.Add<JustifiedHorizontalLayout>();
    EXPECT_EQ(row.Require<LinearLayout>().spacing, 300);
    row["B"].SetActive(false);
    Frames();
    EXPECT_EQ(row.Require<LinearLayout>().spacing, 0);
}

TEST_F(Widgets, TheScrollbarShowsOnlyWhileAListThatOverflowsIsUsed) {
    ScrollView& list = Ui::List(root, "List", {.size = {400, 300}, .layout = false});
    Scrollbar& bar = list.GetNode()["Scrollbar"].Require<Scrollbar>();
    const CanvasGroup& group = bar.GetNode().Require<CanvasGroup>();
    list.Content().SetSizeDelta({0, 301});
    Seconds(0.2);
    EXPECT_EQ(group.alpha, 0);
    list.Content().SetSizeDelta({0, 3000});
    Seconds(1.4);
    EXPECT_EQ(group.alpha, 1);
    Seconds(0.5);
    EXPECT_FALSE(group.blocksRaycasts);
    list.SetVerticalPosition(0.5f);
    Seconds(0.2);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-3f);
    // The plain ratio is 300 / 3000 = 0.1, so the expected 0.2 shows that the handle stays larger
    // than that for a long list.
    EXPECT_EQ(bar.HandleSize(), 0.2f);
    bar.SetValue(0.25f);
    EXPECT_NEAR(list.VerticalPosition(), 0.25f, 1e-3f);
}

TEST_F(Widgets, FramesRunThroughTheirPhases) {
    struct Case {
        int split, opening, looping;
        /// A digit for each step of a tenth of a second, and a dot once it has ended.
        std::string shown;
    };
    auto& player = root.AddChild("Frames").Add<ImageAnimation>(std::vector<Sprite>(5));
    player.AnimationSpeed = 10;
    player.animationMode = ImageAnimation::AnimationMode::TWO_PHASE;
    // A count of -1 repeats a phase without end, and 0 leaves it out. With the split at 2, {2, 2,
    // 1} gives 01 twice, then 234 once, then the end.
    for (const Case& each : std::vector<Case>{{2, 1, -1, "012342342"},
                                              {2, 2, 1, "0101234.."},
                                              {2, -1, 1, "010101010"},
                                              {3, 1, 0, "012......"},
                                              {3, 0, 2, "3434....."},
                                              {0, 1, 0, "........."}}) {
        player.phase2StartIndex = each.split;
        player.phase1LoopCount = each.opening;
        player.phase2LoopCount = each.looping;
        player.StartAnimation();
        Seconds(0.05);
        std::string shown;
        for (; shown.size() < each.shown.size(); Seconds(0.1))
            shown += player.IsPlaying() ? char('0' + player.FrameIndex()) : '.';
        EXPECT_EQ(shown, each.shown);
    }

    std::vector<int> passes;
    player.animationMode = ImageAnimation::AnimationMode::SINGLE_PHASE;
    player.delayBetweenLoop = 0.5f;
    player.onLoopComplete = [&](int pass) { passes.push_back(pass); };
    // A pass and the delay take 0.5 s each, so the second pass runs from 1 s to 1.5 s. Looping is
    // turned off within it, and it must still finish and be reported.
    player.StartAnimation();
    Seconds(1.45);
    player.doLoopAnimation = false;
    EXPECT_EQ(passes, std::vector{1});
    Seconds(2);
    EXPECT_EQ(passes, (std::vector{1, 2}));
    EXPECT_EQ(player.FrameIndex(), 4);
}

TEST_F(Widgets, ARigPlaysAtHalfSpeedAndFitsItsContainer) {
    ASSERT_TRUE(Assets::MountBuiltIn());
    const Rig rig = Assets::GetRig("gallery/actor");
    Node& box = Group(root, "Box", {.size = rig.Size() * Vec2(0.5f, 2)});
    Node& node = box.AddChild("Rig");
    RigGraphic& graphic = node.Add<RigGraphic>();
    auto& player = node.Add<SkeletalAnimController>();
    // The unknown name falls back on the first animation, and half speed doubles the duration.
    player.SetBoneData(rig, "missing");
    EXPECT_EQ(player.GetAnimationDuration(), 2 * rig.Duration(rig.FirstAnimation()));
    player.Play(true);
    Seconds(0.4);
    player.Pause();
    Seconds(0.4);
    player.Play(true);
    EXPECT_NEAR(graphic.Current()->time, 0.2, 0.02);
    player.Stop();
    Seconds(0.2);
    EXPECT_EQ(graphic.Current()->time, graphic.Current()->Duration());

    // The box is half as wide and twice as high as the rig, so fitting inside takes the scale 0.5
    // and covering takes 2.
    auto& fitter = node.Add<SkeletalPreserveAspectFitter>(box);
    EXPECT_EQ(node.Scale(), Vec2(0.5f));
    fitter.aspectMode = SkeletalPreserveAspectFitter::AspectMode::EnvelopeParent;
    fitter.FitToContainer();
    EXPECT_EQ(node.Scale(), Vec2(2));
}

} // namespace
} // namespace Platform::Core
