/*
 * Checks the pace, looping, stop and missing list of a border's lights by the names of the sprites
 * its picture shows. Each test builds a border through `Border`, plays a list from `List`, lets
 * scene time pass and compares `Shown` with the name expected at that moment. The expected names
 * rest on exact step times, so a change to the pacing rule moves the moments at which the picture
 * is read.
 */
#include "kit/widgets/BorderLights.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct BorderLightsTest : SceneTest {
    // One tiny texture serves every sprite, since the tests tell them apart by name alone.
    const Sprite sheet = Sprite::FromBitmap(Bitmap(1, 1));

    /// Frames named for the list and their place in it: "a0", "a1" and so on.
    std::vector<Sprite> List(char name, int count) {
        std::vector<Sprite> frames;
        for (int index = 0; index < count; ++index)
            frames.emplace_back(sheet.GetTexture(), fmt::format("{}{}", name, index));
        return frames;
    }

    BorderLights& Border(BorderLightsOptions options) {
        Node& node = root.AddChild("WheelBorder");
        image = node.Add<Image>();
        // Set before the lights are added, so that a test can see that adding them leaves the
        // picture as it was.
        image->SetSprite(Sprite(sheet.GetTexture(), "ring"));
        return BorderLights::On(*image, std::move(options));
    }

    std::string Shown() const { return std::string(image->GetSprite().Name()); }

    Ref<Image> image;
};

// Each list runs at its number of frames less the border's own count, and loops, or not, as the border has it.
TEST_F(BorderLightsTest, EachListPacesByItsFramesAndLoopsAsTheBorderHasIt) {
    struct Case {
        float speedLess;
        BorderLooping looping;
        int frames;
        bool first, loops;
        // Where given, these differ from what `speedLess` would yield: 10 frames less 0 would run
        // at 10, not 5, so ignoring them fails the test.
        std::optional<std::array<float, 2>> speeds = {};
    };
    // Counts whose steps are whole frames at 60 a second.
    for (const Case& c : {Case{5, BorderLooping::Kept, 10, true, true},
                          {5, BorderLooping::Kept, 6, false, true},
                          {13, BorderLooping::SecondOnly, 26, true, false},
                          {13, BorderLooping::SecondOnly, 18, false, true},
                          {0, BorderLooping::FirstOnly, 10, true, true, std::array{5.0f, 2.0f}},
                          {0, BorderLooping::FirstOnly, 8, false, false, std::array{5.0f, 2.0f}}}) {
        const char name = c.first ? 'a' : 'b';
        // The list not under test gets a single frame with the other letter, so playing the wrong
        // one shows in the names.
        BorderLights& border = Border({.one = List('a', c.first ? c.frames : 1),
                                       .two = List('b', c.first ? 1 : c.frames),
                                       .speedLess = c.speedLess,
                                       .speeds = c.speeds,
                                       .looping = c.looping});
        EXPECT_EQ(Shown(), "ring");
        border.Play(c.first);
        const float speed = c.speeds ? (*c.speeds)[c.first ? 0 : 1] : float(c.frames) - c.speedLess;
        // Ten frames at speed 5 take 1/24 * 10 / 5 = 1/12 s a step, which is 5 frames of the
        // scene.
        const double step = 1.0 / 24 * c.frames / speed;
        EXPECT_NEAR(border.Animation().CalculateFrameDelay(), step, 1e-6) << c.frames;
        // Halfway through each step: the first frame stands for two steps, then one a step to the last, and then round
        // again or held.
        Seconds(step / 2);
        // Reading half a step in keeps each sample away from the moment of a change.
        std::string seen = Shown();
        for (int at = 0; at < c.frames + 2; ++at) {
            Seconds(step);
            seen += "," + Shown();
        }
        std::string expected = fmt::format("{0}0,{0}0", name);
        for (int frame = 1; frame < c.frames; ++frame) expected += fmt::format(",{}{}", name, frame);
        // Two samples past the last frame tell the cases apart: six looping frames end in
        // b5,b0,b1, and eight that play once in b7,b7,b7.
        expected += c.loops ? fmt::format(",{0}0,{0}1", name) : fmt::format(",{0}{1},{0}{1}", name, c.frames - 1);
        EXPECT_EQ(seen, expected) << c.frames;
        root.DestroyChildren();
        Frames(1);
    }
}

TEST_F(BorderLightsTest, AStopShowsTheStillPictureOrElseTheFirstFrameOfTheListLastPlayed) {
    for (const bool still : {false, true}) {
        BorderLights& border = Border({.one = List('a', 8),
                                       .two = List('b', 8),
                                       .still = still ? Sprite(sheet.GetTexture(), "lamps") : Sprite()});
        border.Play(true);
        // The second list replaces the first at once, so a stop that went back to the first would
        // show a0.
        border.Play(false);
        // Eight frames less 5 run at speed 3, a step of 1/9 s, so by now the picture has left b0
        // and finding it again is the stop's doing.
        Seconds(0.5);
        border.Stop();
        EXPECT_EQ(border.Animation().State(), ImageState::NONE);
        EXPECT_EQ(Shown(), still ? "lamps" : "b0");
        // A further second shows that nothing still runs and changes the picture.
        Seconds(1);
        EXPECT_EQ(Shown(), still ? "lamps" : "b0");
        root.DestroyChildren();
        Frames(1);
    }
}

TEST_F(BorderLightsTest, AMissingListLogsAndLeavesTheBorderStoppedWithoutFrames) {
    // The second list is left out, so it is empty.
    BorderLights& border = Border({.one = List('a', 8)});
    border.Play(true);
    // Long enough to reach a1, as the first frame lasts two steps of 1/9 s. The a0 found below
    // therefore comes from the stop that `Play` makes before it looks at the list.
    Seconds(0.3);
    border.Play(false);
    // Exactly one line: the first list, which has frames, must log nothing.
    EXPECT_EQ(
        std::ranges::count_if(
            logLines, [](const std::string& line) { return line.find("Source list is empty!") != std::string::npos; }),
        1);
    EXPECT_EQ(border.Animation().State(), ImageState::NONE);
    EXPECT_TRUE(border.Animation().textureArray.empty());
    EXPECT_EQ(Shown(), "a0");
    Seconds(1);
    EXPECT_EQ(Shown(), "a0");
}

} // namespace
} // namespace Kit
