/*
 * Checks on a simulated screen which mode, turn, match and stage size a window gets, and when.
 * Apart from the pure parsing and match checks, a test sets the screen size, builds a stage,
 * delivers device codes or sizes as the platform would, and steps frames or seconds before reading
 * the result. Timing matters: by default a platform size waits 0.2 s and its change then glides
 * for another 0.2 s. Tests that need a new stage for each case build it under a holder and destroy
 * that before the next.
 */
#include "engine/testing/SceneTest.h"
#include "kit/orientation/OCController.h"
#include "kit/orientation/TurningOrientation.h"

namespace Kit {
namespace {

using OrientationTest = SceneTest;

// Spaces around the numbers are accepted. The rejected texts fail at different points: "1080x1920"
// yields one part and "1080,1920,0" three, "0,1920" and "-5,10" break the rule of positive sides,
// and "abc,10" does so because an unreadable number counts as 0.
TEST_F(OrientationTest, ASizeIsTwoPositiveIntegers) {
    EXPECT_EQ(ParseSizeText(" 1080 , 1920 "), glm::ivec2(1080, 1920));
    for (const char* text : {"", "1080x1920", "1080,1920,0", "0,1920", "-5,10", "abc,10"})
        EXPECT_FALSE(ParseSizeText(text)) << text;
}

TEST_F(OrientationTest, ATallWindowGetsThePortraitLayoutOnlyOnAMobileDevice) {
    Screen::SetSize(1080, 2340);
    auto& orientation = BuildStage<OrientationChange>(root);
    Node& stage = orientation.Stage();
    // The empty landscape pose has scale 1, so the board's scale tells which layout was applied:
    // 0.5 for portrait, 1 for landscape. The controller is added before the first DeviceCheck, so
    // it hears the event that call raises.
    Node& board = stage.Add<OCController>(orientation).Arrange(stage.AddChild("Board"), {}, {.scale = 0.5f});
    for (const auto& [device, mode, rotation, size, scale] :
         {std::tuple{"MB", OrientationMode::MobilePortrait, 0.0f, Vec2(1080, 2340), 0.5f},
          {"mobile desktop", OrientationMode::DesktopPortrait, -90.0f, Vec2(2340, 1080), 1.0f}}) {
        orientation.DeviceCheck(device);
        Frames(20);
        EXPECT_EQ(orientation.CurrentMode(), mode);
        // The remainder folds the angle into -180 to 180, so a quarter turn reported as 270 also
        // compares as -90.
        EXPECT_NEAR(std::remainder(stage.Rotation(), 360), rotation, 0.01);
        EXPECT_NEAR(glm::distance(stage.Size(), size), 0, 0.5) << device;
        EXPECT_FLOAT_EQ(board.Scale().x, scale);
    }
}

TEST_F(OrientationTest, AnArrangedNodesPlaceIsThatOfTheLayoutShownEvenWhileItGlidesThere) {
    Screen::SetSize(1560, 720);
    auto& orientation = BuildStage<OrientationChange>(root);
    // Without a mobile code the tall window set later would turn the stage and leave the board in
    // its landscape pose.
    orientation.DeviceCheck("MB");
    Node& stage = orientation.Stage();
    OCController& layout = stage.Add<OCController>(orientation);
    Node& board = layout.Arrange(stage.AddChild("Board"), {.at = {0, 14}}, {.at = {0, -70}});
    const Node& loose = stage.AddChild("Loose");
    EXPECT_EQ(layout.PlaceOf(board), Vec2(0, 14));
    Screen::SetSize(720, 1560);
    // One frame is enough for Update to notice the new window and start the glide, but too short
    // for the 0.2 s glide to end. PlaceOf therefore already answers -70 while the board's real
    // position is still above it.
    Frames(1);
    EXPECT_EQ(layout.PlaceOf(board), Vec2(0, -70));
    EXPECT_GT(board.Position().y, -70) << "the board is still on its way";
    EXPECT_FALSE(layout.PlaceOf(loose));
}

// No device code is sent, so by default these tall windows would turn the stage; portraitWhenTall
// gives the portrait layout instead.
TEST_F(OrientationTest, AGameCanGiveAnyTallWindowItsPortraitLayoutOfItsOwnSize) {
    Screen::SetSize(1080, 2340);
    auto& orientation = BuildStage<OrientationChange>(
        root, OrientationOptions{.portraitWhenTall = true, .portraitReference = {1080, 2340}});
    Node& stage = orientation.Stage();
    for (const auto& [window, mode, size] :
         {std::tuple{glm::ivec2(1080, 2340), OrientationMode::MobilePortrait, Vec2(1080, 2340)},
          {{1200, 1200}, OrientationMode::Landscape, Vec2(1920, 1920)},
          {{1920, 1080}, OrientationMode::Landscape, Vec2(1920, 1080)}}) {
        Screen::SetSize(window.x, window.y);
        Frames(20);
        EXPECT_EQ(orientation.CurrentMode(), mode) << window.x << "x" << window.y;
        EXPECT_NEAR(std::remainder(stage.Rotation(), 360), 0, 0.01);
        EXPECT_NEAR(glm::distance(stage.Size(), size), 0, 0.5) << window.x << "x" << window.y;
    }
}

TEST_F(OrientationTest, AGameCanGiveEveryWindowNoWiderThanTallItsPortraitLayoutWithoutHearingTheDevice) {
    Screen::SetSize(1560, 720);
    auto& orientation = BuildStage<OrientationChange>(
        root, OrientationOptions{.tallWindow = TallWindow::Portrait, .hearsDevice = false});
    const CanvasScaler& scaler = orientation.GetNode().Require<CanvasScaler>();
    // With hearsDevice off the call returns before storing the code, so Device() stays empty.
    orientation.DeviceCheck("MB");
    EXPECT_EQ(orientation.Device(), "");
    for (const auto& [window, mode, reference, match] :
         {std::tuple{glm::ivec2(1080, 1920), OrientationMode::MobilePortrait, Vec2(1080, 1920), 0.5f},
          {{1080, 1080}, OrientationMode::MobilePortrait, Vec2(1080, 1920), 1.0f},
          {{1920, 1080}, OrientationMode::Landscape, Vec2(1920, 1080), 0.5f},
          {{720, 1560}, OrientationMode::MobilePortrait, Vec2(1080, 1920), 0.0f}}) {
        Screen::SetSize(window.x, window.y);
        Frames(20);
        const std::string shape = fmt::format("{}x{}", window.x, window.y);
        EXPECT_EQ(orientation.CurrentMode(), mode) << shape;
        EXPECT_EQ(scaler.ReferenceResolution(), reference) << shape;
        EXPECT_NEAR(std::remainder(orientation.Stage().Rotation(), 360), 0, 0.01) << shape;
        EXPECT_NEAR(scaler.Match(), match, 0.001) << shape;
    }
}

TEST_F(OrientationTest, AGameCanFitAChangeOfLayoutAtOnceAndGlideOnlyWithinOne) {
    // Both passes make the same three window changes. Only the change from landscape to portrait
    // may differ between them, and the final change must glide in both.
    for (const bool snaps : {false, true}) {
        Screen::SetSize(2400, 1080);
        Node& holder = root.AddChild("Holder");
        auto& orientation = BuildStage<OrientationChange>(
            holder, OrientationOptions{.tallWindow = TallWindow::Portrait, .snapsLayoutChange = snaps});
        const CanvasScaler& scaler = orientation.GetNode().Require<CanvasScaler>();
        Frames(2);
        // The first layout is applied at once, so the match is already settled: 2400x1080 has
        // ratios 1.25 and 1.
        EXPECT_FLOAT_EQ(scaler.Match(), 1);
        // To portrait: the change of layout.
        Screen::SetSize(1080, 2400);
        Frames(2);
        // The target for 1080x2400 is match 0. After two frames only a snapped change can have
        // reached it exactly; a glide is still on its way from 1.
        EXPECT_EQ(scaler.Match() == 0, snaps) << snaps;
        // Within portrait, from matching the width to matching the height: always a glide.
        Screen::SetSize(1080, 1500);
        Frames(2);
        // For 1080x1500 the ratios are 1 and 0.78, so the target is 1 again. A value strictly
        // between the ends proves that the match is moving, even with snapping on.
        EXPECT_GT(scaler.Match(), 0.0f) << snaps;
        EXPECT_LT(scaler.Match(), 1.0f) << snaps;
        holder.Destroy();
        Frames(1);
    }
}

TEST_F(OrientationTest, AGameWithoutAPortraitLayoutTurnsOrFitsItsDesignInATallWindowOnAnyDevice) {
    Screen::SetSize(1080, 2400);
    // For the turned 1000x1000 window the design's long side must fit into 1000, so the scale is
    // 1000 / 1920 = 0.5208, which is also the scale by width and hence match 0. Fitted in
    // 1080x2400, the upright design takes 1080 / 1920 = 0.5625.
    for (const auto& [tall, window, mode, rotation, match, scale] :
         {std::tuple{TallWindow::Turned, glm::ivec2(1080, 2400), OrientationMode::DesktopPortrait, -90.0f, 0.4188f,
                     1.0f},
          {TallWindow::Turned, {1000, 1000}, OrientationMode::DesktopPortrait, -90.0f, 0.0f, 0.5208f},
          {TallWindow::Turned, {1920, 1080}, OrientationMode::Landscape, 0.0f, 0.5f, 1.0f},
          {TallWindow::Fitted, {1080, 2400}, OrientationMode::Landscape, 0.0f, 0.0f, 0.5625f},
          {TallWindow::Fitted, {3840, 2160}, OrientationMode::Landscape, 0.0f, 0.5f, 2.0f},
          {TallWindow::Fitted, {2400, 1080}, OrientationMode::Landscape, 0.0f, 1.0f, 1.0f}}) {
        Screen::SetSize(window.x, window.y);
        Node& holder = root.AddChild("Holder");
        auto& orientation = BuildStage<OrientationChange>(holder, OrientationOptions{.tallWindow = tall});
        OCController& layout = orientation.Stage().Add<OCController>(orientation);
        // A mobile code would bring the portrait layout under ByDevice; here it must change
        // nothing, which the check of IsPortrait below confirms.
        orientation.DeviceCheck("MB");
        Frames(20);
        const CanvasScaler& scaler = orientation.GetNode().Require<CanvasScaler>();
        const std::string shape = fmt::format("{}x{}", window.x, window.y);
        EXPECT_EQ(orientation.CurrentMode(), mode) << shape;
        EXPECT_FALSE(layout.IsPortrait()) << shape;
        EXPECT_EQ(scaler.ReferenceResolution(), Vec2(1920, 1080)) << shape;
        EXPECT_NEAR(std::remainder(orientation.Stage().Rotation(), 360), rotation, 0.01) << shape;
        EXPECT_NEAR(scaler.Match(), match, 0.001) << shape;
        EXPECT_NEAR(scaler.ScaleFactor(), scale, 0.001) << shape;
        holder.Destroy();
        Frames(1);
    }
}

TEST_F(OrientationTest, AGameCanHalveTheMatchOfAWindowOfItsDesignsShapeAndStillFitATurnedDesignWhole) {
    // Without the option, equal ratios fall to the width and give 0. With it, only windows of the
    // exact shape get 0.5, whatever their size: 1920x1200 has ratios 1 and 1.11 and stays at 0.
    // The last case is turned on a desktop, and the turned match takes precedence over halving.
    for (const auto& [halves, window, match] : {std::tuple{false, glm::ivec2(1920, 1080), 0.0f},
                                                {true, {1920, 1080}, 0.5f},
                                                {true, {3840, 2160}, 0.5f},
                                                {true, {2400, 1080}, 1.0f},
                                                {true, {1920, 1200}, 0.0f},
                                                {true, {1080, 2400}, 0.4188f}}) {
        Screen::SetSize(window.x, window.y);
        Node& holder = root.AddChild("Holder");
        auto& orientation =
            BuildStage<OrientationChange>(holder, OrientationOptions{.halvesMatchAtDesignShape = halves});
        orientation.DeviceCheck("desktop");
        Frames(20);
        const CanvasScaler& scaler = orientation.GetNode().Require<CanvasScaler>();
        EXPECT_NEAR(scaler.Match(), match, 0.001) << fmt::format("{}x{} {}", window.x, window.y, halves);
        holder.Destroy();
        Frames(1);
    }
}

TEST_F(OrientationTest, ASizeFromThePlatformGivesWayToTheWindowsOwnOnlyWhereTheGameWatchesTheWindow) {
    Screen::SetSize(1560, 720);
    for (const bool watches : {true, false}) {
        Node& holder = root.AddChild("Holder");
        auto& orientation = BuildStage<OrientationChange>(
            holder, OrientationOptions{.tallWindow = TallWindow::Turned, .watchesWindow = watches});
        // These frames let the start apply the window's own size before the platform's arrives.
        Frames(2);
        orientation.SwitchDisplay("1080,2340");
        // Half a second covers the 0.2 s wait. A watching game then applies 1080x2340 but finds on
        // a following frame that the screen is still 1560x720, and goes back to landscape; the
        // other keeps the platform's size.
        Seconds(0.5);
        EXPECT_EQ(orientation.CurrentMode(), watches ? OrientationMode::Landscape : OrientationMode::DesktopPortrait)
            << watches;
        holder.Destroy();
        Frames(1);
    }
}

TEST_F(OrientationTest, TheLineOfEachLayoutWritesItsFlagsInTheGamesOwnWords) {
    Screen::SetSize(1080, 2340);
    for (const auto& [capitalised, line] :
         {std::pair{false, "[OrientationChange] Dimensions: 1080x2340, Mode: MobilePortrait, isLandscape: false, "
                           "isMobile: true"},
          {true, "[OrientationChange] Dimensions: 1080x2340, Mode: MobilePortrait, isLandscape: False, "
                 "isMobile: True"}}) {
        Node& holder = root.AddChild("Holder");
        auto& orientation = BuildStage<OrientationChange>(holder, OrientationOptions{.capitalisedFlags = capitalised});
        // Cleared after the build, and no frame runs before the check, so the line found comes
        // from DeviceCheck itself.
        logLines.clear();
        orientation.DeviceCheck("MB");
        EXPECT_TRUE(std::ranges::any_of(logLines, [&](const std::string& logged) { return Contains(logged, line); }))
            << line;
        holder.Destroy();
        Frames(1);
    }
}

TEST_F(OrientationTest, TheFirstLayoutIsAppliedAtOnceUnlessTheGameAnimatesIt) {
    // With no device code this tall window gets the turned stage, so the angle shows how far the
    // first layout has come.
    Screen::SetSize(1080, 1920);
    for (const bool animates : {false, true}) {
        Node& holder = root.AddChild("Holder");
        auto& orientation = BuildStage<OrientationChange>(holder, OrientationOptions{.animatesFirstLayout = animates});
        Frames(2);
        const float early = std::remainder(orientation.Stage().Rotation(), 360);
        if (animates) EXPECT_GT(early, -80) << "the turn has only begun";
        else EXPECT_NEAR(early, -90, 0.01);
        // Longer than the 0.2 s transition, so the animated turn must also have ended at -90.
        Seconds(0.25);
        EXPECT_NEAR(std::remainder(orientation.Stage().Rotation(), 360), -90, 0.01) << animates;
        holder.Destroy();
        Frames(1);
    }
}

// The match must land the scaler on the largest scale at which the turned design still fits. For
// 1080x2340 that is 1, between 1080 / 1920 = 0.5625 by width and 2340 / 1080 = 2.1667 by height;
// on the scaler's logarithmic path 1 lies at ln(1 / 0.5625) / ln(2.1667 / 0.5625) = 0.4267.
// Windows wider than tall take the plain match of the upright design.
TEST_F(OrientationTest, ATurnedDesignFitsWhole) {
    for (const auto& [window, match] : {std::pair{Vec2(2340, 1080), 1.0f},
                                        {{1080, 2340}, 0.4267f},
                                        {{1920, 1080}, 0.5f},
                                        {{1000, 1000}, 0.0f},
                                        {{2400, 1080}, 1.0f},
                                        {{1440, 1080}, 0.0f},
                                        {{1080, 2400}, 0.4188f},
                                        {{1080, 1920}, 0.5f}})
        EXPECT_NEAR(TurningOrientation::MatchFor(window, {1920, 1080}), match, 0.001) << window.x;
}

TEST_F(OrientationTest, ANewWindowTurnsTheDesignOnlyOnThePlatformsWordAfterItsWait) {
    Screen::SetSize(1560, 720);
    auto& orientation = BuildStage<TurningOrientation>(root, OrientationOptions{});
    const CanvasScaler& scaler = orientation.GetNode().Require<CanvasScaler>();
    const Node& stage = orientation.Stage();
    Frames(2);
    // Kept to show later that resizing the window alone changes the scale but not the match.
    const float wide = scaler.Match();
    const float wideScale = scaler.ScaleFactor();

    Screen::SetSize(1080, 1920);
    Seconds(1);
    EXPECT_EQ(scaler.Match(), wide) << "the window alone moves no layout";
    EXPECT_NEAR(std::remainder(stage.Rotation(), 360), 0, 0.01);
    EXPECT_NE(scaler.ScaleFactor(), wideScale) << "the scaler follows the window at the match applied";

    orientation.SwitchDisplay("1080,1920");
    // The steps add up against a wait and a turn of 0.2 s each: at 0.15 s nothing has moved, at
    // 0.3 s the turn is halfway through its time, and at 0.5 s it is over.
    Seconds(0.15);
    EXPECT_NEAR(std::remainder(stage.Rotation(), 360), 0, 0.01) << "within the wait";
    Seconds(0.15);
    const float turning = std::remainder(stage.Rotation(), 360);
    EXPECT_LT(turning, -1);
    EXPECT_GT(turning, -89) << "under way";
    Seconds(0.2);
    EXPECT_NEAR(std::remainder(stage.Rotation(), 360), -90, 0.01);
    EXPECT_NEAR(scaler.Match(), TurningOrientation::MatchFor({1080, 1920}, {1920, 1080}), 0.001);
}

TEST_F(OrientationTest, AGameCanStartUprightInATallWindowAndTurnOnlyOnThePlatformsFirstSize) {
    Screen::SetSize(1080, 1920);
    auto& orientation = BuildStage<TurningOrientation>(
        root, OrientationOptions{.animatesFirstLayout = true, .firstLayoutKeepsTurn = true});
    const CanvasScaler& scaler = orientation.GetNode().Require<CanvasScaler>();
    const Node& stage = orientation.Stage();
    // Well past the 0.2 s transition, so an angle of 0 means that no turn was started, not that
    // one is still under way.
    Seconds(0.5);
    EXPECT_NEAR(std::remainder(stage.Rotation(), 360), 0, 0.01);
    EXPECT_NEAR(scaler.ScaleFactor(), 1080.0f / 1920, 0.001) << "the upright design fits whole by its width";

    // The size equals the window's own, so what sets off the turn is the platform's call and not a
    // difference in size.
    orientation.SwitchDisplay("1080,1920");
    Seconds(0.15);
    EXPECT_NEAR(std::remainder(stage.Rotation(), 360), 0, 0.01) << "within the wait";
    // At 0.45 s in all, both the wait and the turn are over.
    Seconds(0.3);
    EXPECT_NEAR(std::remainder(stage.Rotation(), 360), -90, 0.01);
    EXPECT_NEAR(scaler.Match(), TurningOrientation::MatchFor({1080, 1920}, {1920, 1080}), 0.001);
}

} // namespace
} // namespace Kit
