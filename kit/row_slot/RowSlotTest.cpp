/*
 * Checks how amounts are written and counted up, and how the audio controller mixes music, effects
 * and mutes. The number tests compare texts and sample the value frame by frame. The audio tests
 * mount generated clips, drive the controller and read back what the sources under a node are
 * playing, so they judge the sound heard and not the controller's own flags.
 */
#include "kit/row_slot/AudioController.h"
#include "kit/row_slot/SpriteNumberText.h"

#include "engine/content/Bundle.h"
#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

namespace Kit::Row {
namespace {

using RowSlotTest = SceneTest;

TEST_F(RowSlotTest, AmountsKeepThreeDecimalsAtMostAndDropTheSign) {
    const std::vector<std::pair<double, std::string>> cases{{1234.5, "1234.5"}, {3.14159, "3.142"}, {7, "7"},
                                                            {2 + 1e-10, "2"},   {0.0025, "0.002"},  {-4.5, "-4.5"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(SpriteNumberText::FormatNumber(value), text) << value;
    // The minus gets no sprite: 1, then index 10 for the point, then 5. FormatNumber above keeps
    // the sign of -4.5.
    EXPECT_EQ(SpriteNumberText::ConvertToSpriteText(-1.5), "<sprite index=1><sprite index=10><sprite index=5>");
    EXPECT_EQ(SpriteNumberText::GetDecimalPlaces(12.5), 1);
    // The tiny remainder counts as three places, the cap, although FormatNumber writes the same
    // value as "2".
    EXPECT_EQ(SpriteNumberText::GetDecimalPlaces(2 + 1e-10), 3);
    EXPECT_EQ(SpriteNumberText::GetDecimalPlaces(40), 0);
}

TEST_F(RowSlotTest, ACountRisesFromBelowInTheTargetsOwnStepsAndEndsOnIt) {
    Label& label = root.AddChild("Amount").Add<Label>();
    SpriteNumberText& text = label.GetNode().Add<SpriteNumberText>(label, 0.5);
    text.AnimateFromZero(12.5);
    std::vector<double> seen;
    // The limit of 40 frames makes a count that does not end fail below instead of hanging the
    // test.
    for (int frame = 0; frame < 40 && text.IsCounting(); frame++) {
        Frames();
        seen.push_back(text.CurrentValue());
    }
    EXPECT_FALSE(text.IsCounting());
    EXPECT_EQ(text.CurrentValue(), 12.5);
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    // The target 12.5 has one decimal, so the count moves in tenths: 0.3 would pass, 0.35 would
    // not.
    for (const double value : seen) EXPECT_DOUBLE_EQ(value * 10, std::round(value * 10)) << value;

    text.AnimateFromZero(40);
    Frames(3);
    // Setting a number in mid-count must drop the count; otherwise the value would go on towards
    // 40 during the second that follows.
    text.SetNumber(3);
    Seconds(1);
    EXPECT_EQ(text.CurrentValue(), 3);
}

TEST_F(RowSlotTest, ALossOfFocusSilencesOnceAndAMusicSwitchTurnedMeanwhileIsHeardAtOnce) {
    struct Case {
        const char* rule;
        AudioOptions options;
        /// The music and the spin loop heard just after the music is switched back on while focus is away.
        std::pair<float, float> meanwhile;
    };
    const std::vector<Case> cases{
        {"reported by the game", {}, {0.45f, 0}},
        {"followed by the sound", {.hasSoundsGroup = false, .focus = FocusRule::FollowedBySound}, {0.45f, 0}},
        {"lifted by a switch",
         {.hasSoundsGroup = false, .focus = FocusRule::FollowedBySound, .switchesLiftMute = true},
         {0.45f, 1}},
    };
    for (const Case& each : cases) {
        Node& game = root.AddChild(each.rule);
        Assets::Mount(game, *Bundle::FromMemory(Samples::Sounds({{"bg", 30}, {"spin", 30}})));
        AudioController& audio = game.Add<AudioController>(each.options);
        // Returns −1 for a clip that is not playing, which tells a stopped sound from one playing
        // on at volume 0.
        const auto heard = [&game](const std::string& clip) {
            for (const Ref<AudioSource>& source : game.GetAllInChildren<AudioSource>(Search::All))
                for (const Audio::Played& played : source->Heard())
                    if (played.clip == clip) return played.volume;
            return -1.0f;
        };
        Frames(1);
        audio.PlayWLAudio("spin");
        audio.ToggleMute(true, "bg");
        // A name that matches no switch must leave the spin loop at full volume.
        audio.ToggleMute(true, "nothing");
        EXPECT_EQ(heard("spin"), 1) << each.rule;
        // Two losses are followed by a single return below, so mutes must not add up, nor may the
        // second loss store the silence as the volume to restore.
        for (int loss = 0; loss < 2; loss++) audio.SetMuteAll(true);
        EXPECT_EQ(std::pair(heard("bg"), heard("spin")), std::pair(0.0f, 0.0f)) << each.rule;
        audio.ToggleMute(false, "bg");
        EXPECT_EQ(std::pair(heard("bg"), heard("spin")), each.meanwhile) << each.rule;
        audio.SetMuteAll(false);
        EXPECT_EQ(std::pair(heard("bg"), heard("spin")), std::pair(0.45f, 1.0f)) << each.rule;
        // The switches and the focus mute are separate states: regaining focus must not undo a
        // switch that is off.
        audio.ToggleMute(true, "all");
        audio.SetMuteAll(true);
        audio.SetMuteAll(false);
        EXPECT_EQ(std::pair(heard("bg"), heard("spin")), std::pair(0.0f, 0.0f))
            << each.rule << ": the switch outlasts it";
        game.Destroy();
        Frames(1);
    }
}

TEST_F(RowSlotTest, AnEffectCutsTheOneBeforeItAndANameItDoesNotKnowPlaysTheFirst) {
    Assets::Mount(root, *Bundle::FromMemory(Samples::Sounds(
                            {{"bg", 30}, {"bigwin", 5}, {"dot", 1}, {"spin", 3}, {"button", 1}, {"spinbutton", 1}})));
    AudioController& audio = root.Add<AudioController>();
    // Collects clips by name with volume and loop flag, so comparing the whole map also fails on a
    // sound that should have stopped.
    const auto heard = [this] {
        std::map<std::string, std::pair<float, bool>> all;
        for (const Ref<AudioSource>& source : root.GetAllInChildren<AudioSource>(Search::All))
            for (const Audio::Played& played : source->Heard()) all[played.clip] = {played.volume, played.loop};
        return all;
    };
    using Heard = std::map<std::string, std::pair<float, bool>>;
    Frames(1);
    audio.PlayWLAudio("spin");
    audio.PlaySpinButtonAudio();
    // Four seconds outlast the three-second spin clip, which is still heard because it loops.
    Seconds(4);
    EXPECT_EQ(heard(), (Heard{{"bg", {0.45f, true}}, {"spin", {1, true}}}));
    // The new effect replaces the spin loop, while the button's sound plays beside it.
    audio.PlayWLAudio("dot");
    audio.PlayButtonAudio();
    Frames(1);
    EXPECT_EQ(heard(), (Heard{{"bg", {0.45f, true}}, {"dot", {1, false}}, {"button", {1, false}}}));
    EXPECT_EQ(audio.PlayingEffect(), "dot");

    // Names are case-sensitive, so "Dot" is unknown and falls back to "bigwin".
    audio.PlayWLAudio("Dot");
    Frames(1);
    EXPECT_EQ(audio.PlayingEffect(), "bigwin");
    // Stopping the effect and the music leaves the button's sound, which has not yet run out.
    audio.StopWLAaudio();
    audio.StopBgAudio();
    EXPECT_EQ(heard(), (Heard{{"button", {1, false}}}));
    EXPECT_EQ(audio.PlayingEffect(), "");
}

} // namespace
} // namespace Kit::Row
