/*
 * Checks the two plate helpers: which presses become requests, and the path of a floating plate.
 * Requests are read back from the session's log lines, so `Opened` depends on their wording.
 */
#include "kit/slot_client/JackpotPlates.h"

#include "engine/testing/SceneTest.h"
#include "kit/session/Session.h"

namespace Kit::Slot {
namespace {

struct JackpotPlatesTest : SceneTest {
    /// The tiers asked for so far, in the order of the requests.
    std::vector<std::string> Opened() const {
        std::vector<std::string> tiers;
        for (const std::string& line : logLines) {
            if (!Contains(line, "[SocketIO] Jackpot Open request:")) continue;
            EXPECT_TRUE(Contains(line, "JACKPOT_OPEN")) << line;
            for (const char* tier : {"grand", "major", "minor", "mini"})
                if (Contains(line, fmt::format("\"tier\":\"{}\"", tier))) tiers.emplace_back(tier);
        }
        return tiers;
    }

    /// A plate of each layout for each tier, named for it.
    Twin<Button> Plates() {
        // The landscape plates come first, so index 0 is the landscape grand, 1 the landscape
        // major and 4 the portrait grand.
        Twin<Button> plates;
        for (const char* layout : {"Landscape", "Portrait"}) {
            Node& holder = root.AddChild(layout);
            for (const char* tier : {"grand", "major", "minor", "mini"})
                plates.Add(holder.AddChild(tier).Add<Button>());
        }
        return plates;
    }
};

TEST_F(JackpotPlatesTest, EachPlateAsksForThePanelOfItsOwnPoolInEitherLayout) {
    Session& session = root.AddChild("Link").Add<Session>(SessionOptions{});
    const Twin<Button> plates = Plates();
    OpenJackpotsOnPress(plates, session);
    std::vector<std::string> pressed;
    for (const Ref<Button>& plate : plates) {
        plate->Click();
        pressed.push_back(plate->GetNode().Name());
        // The session sends at most one request a second.
        Seconds(1.1);
    }
    EXPECT_EQ(Opened(), pressed);
}

TEST_F(JackpotPlatesTest, OnlyThePressesThatTheSessionSendsAreFollowedUpAlsoFromAnotherPlateWithinItsSecond) {
    Session& session = root.AddChild("Link").Add<Session>(SessionOptions{});
    const Twin<Button> plates = Plates();
    int sent = 0;
    OpenJackpotsOnPress(plates, session, [&sent] { ++sent; });
    const auto press = [&plates](std::size_t index) { (*std::next(plates.begin(), index))->Click(); };
    press(0);
    Seconds(0.3);
    // Both presses fall 0.3 seconds after the one that was sent, so neither another plate nor the
    // same one gets through.
    press(1);
    press(0);
    EXPECT_EQ(sent, 1);
    // This makes 1.1 seconds since the request that was sent but only 0.8 since the refused
    // presses: a refused press does not start the wait anew.
    Seconds(0.8);
    press(1);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"grand", "major"}));
}

TEST_F(JackpotPlatesTest, APressAfterTheSessionIsGoneAsksForNothing) {
    Node& link = root.AddChild("Link");
    const Twin<Button> plates = Plates();
    OpenJackpotsOnPress(plates, link.Add<Session>(SessionOptions{}));
    link.Destroy();
    // Lets the destruction take effect before the presses. The plates hang under other nodes and
    // outlive the session, so their buttons can still be clicked.
    Frames();
    for (const Ref<Button>& plate : plates) plate->Click();
    EXPECT_TRUE(Opened().empty());
}

TEST_F(JackpotPlatesTest, APlateFloatsUpAndBackOverItsRestAfterItsDelayUntilItsTweenIsKilled) {
    Node& plate = root.AddChild("grand");
    // Deliberately off the rest of 30 given below, to show that the plate is set down there before
    // the delay runs out.
    plate.SetY(40);
    const Tween tween = FloatPlate(plate, 30, 0.5f, {.height = 12, .duration = 2});
    // At rest through the delay, then half way up, at the top, half way down, at rest and rising again.
    const std::vector<std::pair<double, float>> heights{{0, 30}, {0.5, 30}, {1, 36}, {1, 42},
                                                        {1, 36}, {1, 30},   {1, 36}};
    // Each time counts from the entry before, so the top of 42 comes at 2.5 seconds: the delay of
    // 0.5 and one way of 2. The easing is symmetric, so half the time is half the height, 30 + 6 =
    // 36.
    for (const auto& [seconds, y] : heights) {
        Seconds(seconds);
        EXPECT_NEAR(plate.Position().y, y, 0.3f) << "after " << seconds << " s more";
    }
    tween.Kill();
    Seconds(1);
    EXPECT_NEAR(plate.Position().y, 36, 0.3f) << "a killed float leaves the plate where it stands";
}

} // namespace
} // namespace Kit::Slot
