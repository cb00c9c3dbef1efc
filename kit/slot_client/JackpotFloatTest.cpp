/*
 * Runs `JackpotFloat` on a whole built client, turning the window between upright and wide and
 * comparing the plates with the positions they had before the component was added. The fixture's
 * destructor adds a check to each test: a fault other than a missing asset fails it.
 */
#include "kit/slot_client/JackpotFloat.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Slot {
namespace {

struct JackpotFloatTest : SceneTest {
    /// The pictures and the palette, which a game's bundle would hold.
    ~JackpotFloatTest() override {
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no")) << fault;
    }

    Client Build(bool showsJackpots) {
        ClientOptions options;
        options.ui.showsJackpots = showsJackpots;
        Client client = BuildClient(root, options);
        // Only a tall window of a mobile device has the portrait layout.
        client.orientation->DeviceCheck("mobile");
        // It plays rounds with a game manager, which this has none of.
        client.ui->SetEnabled(false);
        return client;
    }
};

// The body expects nothing itself: the test passes if building the component without plates and
// turning the window there and back raises no unexpected fault.
TEST_F(JackpotFloatTest, AGameWithoutJackpotsHasNothingToFloatInEitherLayout) {
    const Client client = Build(false);
    root.Add<JackpotFloat>(client, FloatOptions{.followsLayoutKind = true});
    for (const Vec2 screen : {Vec2(720, 1280), Vec2(1280, 720), Vec2(720, 1280)}) {
        Screen::SetSize(int(screen.x), int(screen.y));
        Seconds(1);
    }
}

TEST_F(JackpotFloatTest, ThePortraitPlatesFloatWhileThePortraitLayoutShowsAndComeBackToRestAfter) {
    const Client client = Build(true);
    // Without a transition the layout settles at once, so the positions read below are true rests
    // and not points on a glide.
    client.layout->transitionDuration = 0;
    Screen::SetSize(720, 1280);
    Frames(2);
    ASSERT_TRUE(client.layout->IsPortrait());
    std::vector<std::pair<Ref<Node>, Vec2>> plates;
    for (const Twin<Label>* jackpot : {&client.ui->hud.grandJackpotText, &client.ui->hud.miniJackpotText}) {
        ASSERT_EQ(std::distance(jackpot->begin(), jackpot->end()), 2);
        Node& plate = *(*std::next(jackpot->begin()))->GetNode().Parent()->Parent();
        plates.emplace_back(plate, plate.Position());
    }
    root.Add<JackpotFloat>(client, FloatOptions{.followsLayoutKind = true});
    // The last plate, mini, waits 3 * 0.15 = 0.45 seconds, so after 1.2 it has risen for 0.75 of
    // its 1.4, a little over half of the 10 units. Both plates are thus well past the margin of 1.
    Seconds(1.2);
    for (const auto& [plate, rest] : plates) EXPECT_GT(plate->Position().y, rest.y + 1) << plate->Name();
    Screen::SetSize(1280, 720);
    Frames(2);
    // Exact equality holds because stopping sets the stored rest outright rather than easing back
    // to it.
    for (const auto& [plate, rest] : plates) EXPECT_EQ(plate->Position(), rest) << plate->Name();
}

TEST_F(JackpotFloatTest, SwingingPlatesRiseFallBelowTheirRestAndComeBackTogetherOnceEachTwiceTheDuration) {
    const Client client = Build(true);
    client.layout->transitionDuration = 0;
    Screen::SetSize(720, 1280);
    Frames(2);
    std::vector<std::pair<Ref<Node>, Vec2>> plates;
    for (const Twin<Label>* jackpot : {&client.ui->hud.grandJackpotText, &client.ui->hud.minorJackpotText}) {
        Node& plate = *(*std::next(jackpot->begin()))->GetNode().Parent()->Parent();
        plates.emplace_back(plate, plate.Position());
    }
    // A duration of 2 gives legs of 1, 2 and 1 seconds: 4 above the rest after one second, at rest
    // after two, 4 below after three and at rest after four. Swings have no stagger, so both
    // plates are measured at the same moments.
    root.Add<JackpotFloat>(client, FloatOptions{.height = 4, .duration = 2, .swings = true, .followsLayoutKind = true});
    // Up in the first half second, through the rest to below at two seconds, and back at rest after four.
    for (const auto& [seconds, offset] : {std::pair{1.0, 4.0f}, {1.0, 0.0f}, {1.0, -4.0f}, {1.0, 0.0f}}) {
        Seconds(seconds);
        for (const auto& [plate, rest] : plates)
            EXPECT_NEAR(plate->Position().y, rest.y + offset, 0.3f) << plate->Name();
    }
    Screen::SetSize(1280, 720);
    Frames(2);
    for (const auto& [plate, rest] : plates) EXPECT_EQ(plate->Position(), rest) << plate->Name();
}

} // namespace
} // namespace Kit::Slot
