/*
 * Exercises `GameAudio` and `SourceGroups` in a small scene and reads the results from the
 * sources, the master volume and the preferences. Most tests add a component with the options
 * under test, make requests, let frames or seconds pass, and then look at what is playing and how
 * loud. Several tests walk a table of cases and destroy the node between rounds, so that one
 * component's sounds and mutes do not reach the next. Window focus, pause and the preferences live
 * outside the component, so the tests that change them put them back. The fixtures with sounds
 * mount silent clips of 30 seconds, so that a clip found not playing was stopped or never started
 * rather than run out.
 */
#include "kit/audio/GameAudio.h"

#include "engine/content/Bundle.h"
#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

#include <functional>

namespace Kit {
namespace {

// For tests that need no clip: they read the mute and volume set on a source, which hold whether
// or not anything plays there.
struct GameAudioTest : SceneTest {
    GameAudio& audio = root.Add<GameAudio>(AudioOptions{.startsMusic = false});
    // The last group repeats "spin" and "music" on purpose, so that the list of all sources has
    // duplicates to drop.
    const SourceGroups groups{{"bg", {"music"}}, {"button", {"button", "spin"}}, {"all", {"spin", "music", "wl"}}};
};

TEST_F(GameAudioTest, ASliderBelowItsThresholdMutesItsGroupAndKeepsTheVolumeItWasHeardAt) {
    audio.LevelSources(groups.Of("button"), 0.6f);
    audio.LevelSources(groups.Of("button"), 0.05f);
    for (const char* source : {"button", "spin"}) {
        EXPECT_TRUE(audio.Source(source).mute) << source;
        EXPECT_FLOAT_EQ(audio.Source(source).volume, 0.6f) << source;
    }
    // The music is in another group, so the slider of "button" must not reach it.
    EXPECT_FALSE(audio.Source("music").mute);

    // The threshold itself counts as heard, since only a level below it mutes. At exactly 0.1 the
    // sources are unmuted and take 0.1 as their volume.
    audio.LevelSources(groups.Of("button"), 0.1f);
    EXPECT_FALSE(audio.Source("spin").mute);
    EXPECT_FLOAT_EQ(audio.Source("spin").volume, 0.1f);
}

TEST_F(GameAudioTest, ASourceLevelSetBeforeTheSourceIsMadeHoldsUnderTheSoundLevel) {
    // Nothing has asked for "wl" yet, so the level has to be kept by name until the source is
    // made.
    audio.SetSourceVolume("wl", 0.5f);
    audio.SetSfxVolume(0.4f);
    EXPECT_FLOAT_EQ(audio.SourceVolume("wl"), 0.5f);
    // The two levels multiply: 0.5 for the source times 0.4 for the sounds gives 0.2. "button" has
    // no level of its own, which counts as 1, so it stands at 0.4.
    EXPECT_FLOAT_EQ(audio.Source("wl").volume, 0.2f);
    EXPECT_FLOAT_EQ(audio.Source("button").volume, 0.4f);
}

TEST_F(GameAudioTest, GroupsNameTheirSourcesAndAnUnknownTypeNamesNone) {
    EXPECT_EQ(groups.Of("button"), (std::vector<std::string>{"button", "spin"}));
    EXPECT_TRUE(groups.Of("ghost").empty());
    // Each name keeps the place where it is first met: "music" from "bg", then "button" and
    // "spin", and of the last group just "wl" is new.
    EXPECT_EQ(groups.All(), (std::vector<std::string>{"music", "button", "spin", "wl"}));
}

/// Focus and pause reports, each with whether the mute holds after them while it follows both at once, and while
/// each report sets it by its own value.
struct FocusCase {
    const char* name;
    // Run one after another with no frame between them, so the order of the reports is what a case
    // tests.
    std::vector<std::function<void()>> steps;
    bool mutedByBoth, mutedByEach;
};

// Needs a component that mutes by the master volume, as it expects that volume to be 0 whenever
// the forced mute holds. With `mutesEachSource` or `switchesHeardUnderMute` the master would stay
// at 1.
void CheckFocusCases(const std::function<void()>& frame, const GameAudio& audio, bool eachReportSetsMute) {
    using Application::SetFocus, Application::SetPaused;
    // In the first case focus is back but the pause still stands, so following both gives muted,
    // while the last report alone, focus gained, gives heard. In the second the pause has ended
    // without focus: muted by both, heard by the last report.
    for (const FocusCase& each : std::vector<FocusCase>{
             {"focus back while minimized",
              {[] { SetFocus(false); }, [] { SetPaused(true); }, [] { SetFocus(true); }},
              true,
              false},
             {"a resume without focus",
              {[] { SetFocus(false); }, [] { SetPaused(true); }, [] { SetPaused(false); }},
              true,
              false},
             {"minimized and restored",
              {[] { SetFocus(false); }, [] { SetPaused(true); }, [] { SetPaused(false); }, [] { SetFocus(true); }},
              false,
              false},
             {"focus back, then the restore",
              {[] { SetFocus(false); }, [] { SetPaused(true); }, [] { SetFocus(true); }, [] { SetPaused(false); }},
              false,
              false},
             {"paused, then focus lost", {[] { SetPaused(true); }, [] { SetFocus(false); }}, true, true},
         }) {
        for (const auto& step : each.steps) step();
        frame();
        const bool muted = eachReportSetsMute ? each.mutedByEach : each.mutedByBoth;
        EXPECT_EQ(audio.IsForceMuted(), muted) << each.name;
        EXPECT_EQ(Audio::MasterVolume(), muted ? 0 : 1) << each.name;
        // Focus and pause belong to the application, not to the component, so they are put back
        // for the next case and for later tests. Both reports say the window is in front, which
        // clears the mute under either rule.
        SetPaused(false);
        SetFocus(true);
    }
}

TEST_F(GameAudioTest, TheWindowIsHeardOnlyWhileItHasFocusAndIsNotPaused) {
    CheckFocusCases([this] { Frames(1); }, audio, false);
}

// Built on the plain scene fixture, so that this component is the only one following the reports.
// A second one with the default rule would set the same master volume by its own reading.
TEST_F(SceneTest, EachFocusAndPauseReportCanSetTheMuteByItsOwnValue) {
    CheckFocusCases([this] { Frames(1); },
                    root.Add<GameAudio>(AudioOptions{.startsMusic = false, .eachReportSetsMute = true}), true);
}

// With `mutesEachSource` the forced mute acts on the sources and leaves the master volume to the
// pause, so the two can be told apart.
TEST_F(SceneTest, APauseCanSilenceTheMasterApartFromTheMuteForFocus) {
    using Application::SetFocus, Application::SetPaused;
    // A node of its own lets the game end while the scene and the test go on.
    Node& game = root.AddChild("Game");
    GameAudio& audio =
        game.Add<GameAudio>(AudioOptions{.startsMusic = false, .mutesEachSource = true, .pauseSilencesMaster = true});
    struct Case {
        const char* name;
        std::vector<std::function<void()>> steps;
        // Two separate expectations, as focus drives the first and the pause the second; either
        // can hold without the other.
        bool forceMuted, masterSilent;
    };
    // Take the resume without focus: the lost focus still holds the forced mute, but the pause is
    // over, so the master volume is back at 1. With focus back while minimized it is the other way
    // round: no forced mute, and a master at 0.
    for (const Case& each : std::vector<Case>{
             {"paused alone", {[] { SetPaused(true); }}, false, true},
             {"focus back while minimized",
              {[] { SetFocus(false); }, [] { SetPaused(true); }, [] { SetFocus(true); }},
              false,
              true},
             {"a resume without focus",
              {[] { SetFocus(false); }, [] { SetPaused(true); }, [] { SetPaused(false); }},
              true,
              false},
             {"minimized and restored",
              {[] { SetFocus(false); }, [] { SetPaused(true); }, [] { SetPaused(false); }, [] { SetFocus(true); }},
              false,
              false},
         }) {
        for (const auto& step : each.steps) step();
        Frames(1);
        EXPECT_EQ(audio.IsForceMuted(), each.forceMuted) << each.name;
        EXPECT_EQ(Audio::MasterVolume(), each.masterSilent ? 0 : 1) << each.name;
        SetPaused(false);
        SetFocus(true);
    }

    // A game that ends while paused leaves the next one heard.
    SetPaused(true);
    Frames(1);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    game.Destroy();
    Frames(1);
    // The application is still paused at this point, so the master volume can have come back only
    // through the end of the component.
    EXPECT_EQ(Audio::MasterVolume(), 1);
    // The pause outlives the destroyed game and has to be lifted by hand.
    SetPaused(false);
}

/// A switch that another game kept off, read by a game whose settings have only sliders.
TEST_F(SceneTest, ALevelRaisedAboveNothingTurnsAKeptSwitchBackOnOnlyWhereTheGameAsksForIt) {
    // A prefix for this test alone keeps its keys apart from those of other tests; they are
    // deleted at the end.
    const std::string prefix = "levelTurnsSwitchOn.";
    const std::vector<std::string> keys = {prefix + "audio_music_enabled", prefix + "audio_sfx_enabled",
                                           prefix + "audio_music_volume", prefix + "audio_sfx_volume"};
    for (const bool turnsOn : {true, false}) {
        // Written before the component is added, so that it finds them as kept values. The second
        // round needs them written again, because the first one leaves the switches at 1 and the
        // levels changed.
        Preferences::SetInt(keys[0], 0);
        Preferences::SetInt(keys[1], 0);
        Preferences::SetFloat(keys[2], 0);
        Preferences::SetFloat(keys[3], 0);
        Node& game = root.AddChild("Game");
        GameAudio& audio = game.Add<GameAudio>(AudioOptions{.storesLevels = true,
                                                            .keyPrefix = prefix,
                                                            .switchOnOnlyAtOne = true,
                                                            .levelTurnsSwitchOn = turnsOn,
                                                            .startsMusic = false});
        audio.SetMusicVolume(0);
        EXPECT_FALSE(audio.MusicEnabled()) << "a level left at nothing keeps the switch off";
        // The step from 0 to 0.3 is what may turn the switch on. Without the option the level is
        // still taken and kept, but the switch stays off.
        audio.SetMusicVolume(0.3f);
        audio.SetSfxVolume(0.6f);
        EXPECT_EQ(audio.MusicEnabled(), turnsOn);
        EXPECT_EQ(audio.SfxEnabled(), turnsOn);
        // With its switch still off, the source stands at 0 although the sound level is 0.6.
        EXPECT_FLOAT_EQ(audio.Source("effects").volume, turnsOn ? 0.6f : 0);
        // The default of -1 tells a missing key from a switch that is kept as 0.
        EXPECT_EQ(Preferences::GetInt(keys[0], -1), turnsOn ? 1 : 0);
        EXPECT_EQ(Preferences::GetInt(keys[1], -1), turnsOn ? 1 : 0);
        EXPECT_FLOAT_EQ(Preferences::GetFloat(keys[2], -1), 0.3f);

        // Turned down again, the level alone silences it: the switch stays as the raise left it.
        audio.SetMusicVolume(0);
        EXPECT_EQ(audio.MusicEnabled(), turnsOn);
        EXPECT_FLOAT_EQ(audio.MusicVolume(), 0);
        game.Destroy();
        Frames(1);
    }
    for (const std::string& key : keys) Preferences::DeleteKey(key);
}

/// A slider stands where it is heard: a switch that another game kept off beside a level at full shows it at nothing,
/// and raising it from there is heard.
TEST_F(SceneTest, ASliderOfASwitchKeptOffStandsAtNothingUntilItIsRaised) {
    const std::string prefix = "heardVolume.";
    const std::vector<std::string> keys = {prefix + "audio_music_enabled", prefix + "audio_sfx_enabled",
                                           prefix + "audio_music_volume", prefix + "audio_sfx_volume"};
    // The music is switched off beside a full level, and the sounds are on at 0.8, so one channel
    // shows a slider at nothing and the other one at its level.
    Preferences::SetInt(keys[0], 0);
    Preferences::SetInt(keys[1], 1);
    Preferences::SetFloat(keys[2], 1);
    Preferences::SetFloat(keys[3], 0.8f);
    Node& game = root.AddChild("Game");
    GameAudio& audio = game.Add<GameAudio>(AudioOptions{.storesLevels = true,
                                                        .keyPrefix = prefix,
                                                        .switchOnOnlyAtOne = true,
                                                        .levelTurnsSwitchOn = true,
                                                        .startsMusic = false});
    EXPECT_FLOAT_EQ(audio.MusicTargetVolume(), 0) << "the music is silent";
    EXPECT_FLOAT_EQ(audio.SfxTargetVolume(), 0.8f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1) << "the kept level is read as it was";
    // Adding the component and asking where the sliders stand must write nothing: the kept switch
    // is still 0 and the kept level still 1.
    EXPECT_EQ(Preferences::GetInt(keys[0], -1), 0);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(keys[2], -1), 1);

    // One call moves the level and turns the switch on, so the slider goes from 0 to the 0.7 it
    // was set to, and the switch is kept as 1.
    audio.SetMusicVolume(0.7f);
    EXPECT_FLOAT_EQ(audio.MusicTargetVolume(), 0.7f);
    EXPECT_EQ(Preferences::GetInt(keys[0], -1), 1);
    // Switching off does not touch the level: the slider falls to 0 while the volume stays 0.8,
    // ready for the switch to come back on.
    audio.SetSfxEnabled(false);
    EXPECT_FLOAT_EQ(audio.SfxTargetVolume(), 0);
    EXPECT_FLOAT_EQ(audio.SfxVolume(), 0.8f);
    game.Destroy();
    Frames(1);
    for (const std::string& key : keys) Preferences::DeleteKey(key);
}

/// Levels that another game left at nothing, read by a game whose settings have only switches.
TEST_F(SceneTest, AGameThatKeepsOnlyItsSwitchesPlaysAtItsOwnLevelsAndLeavesTheStoredOnesAlone) {
    const std::string prefix = "keepsLevels.";
    const std::vector<std::string> keys = {prefix + "audio_music_enabled", prefix + "audio_sfx_enabled",
                                           prefix + "audio_music_volume", prefix + "audio_sfx_volume"};
    // The music is on and the sounds are off, so that reading the switches is seen in both
    // directions. Both levels are at nothing.
    Preferences::SetInt(keys[0], 1);
    Preferences::SetInt(keys[1], 0);
    Preferences::SetFloat(keys[2], 0);
    Preferences::SetFloat(keys[3], 0);
    for (const bool keepsLevels : {false, true}) {
        Node& game = root.AddChild("Game");
        GameAudio& audio = game.Add<GameAudio>(AudioOptions{.storesLevels = true,
                                                            .keyPrefix = prefix,
                                                            .keepsLevels = keepsLevels,
                                                            .switchOnOnlyAtOne = true,
                                                            .musicVolume = 0.5f,
                                                            .startsMusic = false});
        EXPECT_TRUE(audio.MusicEnabled());
        EXPECT_FALSE(audio.SfxEnabled()) << "the switches are read all the same";
        // Without kept levels the options' own apply: 0.5 as given here for the music, and the
        // default of 1 for the sounds.
        EXPECT_FLOAT_EQ(audio.MusicVolume(), keepsLevels ? 0 : 0.5f);
        EXPECT_FLOAT_EQ(audio.SfxVolume(), keepsLevels ? 0 : 1);
        audio.SetSfxEnabled(true);
        EXPECT_FLOAT_EQ(audio.Source("effects").volume, keepsLevels ? 0 : 1);
        EXPECT_EQ(Preferences::GetInt(keys[1], -1), 1);
        audio.SetSfxVolume(0.4f);
        // A level that is not kept is not written either, so the stored 0 stays for whoever else
        // reads it. With `keepsLevels` the new 0.4 replaces it.
        EXPECT_FLOAT_EQ(Preferences::GetFloat(keys[3], -1), keepsLevels ? 0.4f : 0);
        // These are the two values that the round changed. They are put back so that the next
        // round starts from the same preferences; those of the music were not touched.
        Preferences::SetInt(keys[1], 0);
        Preferences::SetFloat(keys[3], 0);
        game.Destroy();
        Frames(1);
    }
    for (const std::string& key : keys) Preferences::DeleteKey(key);
}

/// A game whose switches stop what they silence, with silent clips of some length.
struct SilencingAudioTest : SceneTest {
    SilencingAudioTest() {
        Assets::Mount(
            root, *Bundle::FromMemory(Samples::Sounds({{"music", 30}, {"free-music", 30}, {"loop", 30}, {"hit", 30}})));
    }
    // Replaces the cues and the music's start in whatever options it is given, so a case sets just
    // the rules it is about. "music" and "hit" are not listed and play by their own names. Tests
    // that make several components in turn pass a node for each, to destroy it afterwards.
    GameAudio& Make(AudioOptions options, Node* on = nullptr) {
        options.cues = {{"free", {"free-music"}, Cue::Kind::Music}, {"loop", {}, Cue::Kind::Loop}};
        options.startsMusic = false;
        return (on ? *on : root).Add<GameAudio>(options);
    }
};

TEST_F(SilencingAudioTest, ACutOrALoopStopsTheEffectsOfItsOwnSourceAndNoOther) {
    for (const Cue::Kind kind : {Cue::Kind::Cut, Cue::Kind::Loop, Cue::Kind::Effect}) {
        Node& node = root.AddChild("audio");
        GameAudio& audio = Make({}, &node);
        audio.Play(Cue{"click", {"hit"}, Cue::Kind::Effect, "ui"});
        // The same clip on another source, which shows that a cut goes by source and not by clip.
        audio.Play(Cue{"elsewhere", {"hit"}, Cue::Kind::Effect, "other"});
        Frames(1);
        audio.Play(Cue{"popup", {"loop"}, kind, "ui"});
        // Lists what sounds on the source at this moment, so effects laid over each other each
        // have an entry. After a cut or a loop the click is gone; after a second effect both are
        // there.
        const std::vector<Audio::Played> heard = audio.Source("ui").Heard();
        const bool clickHeard =
            std::ranges::any_of(heard, [](const Audio::Played& each) { return each.clip == "hit"; });
        EXPECT_EQ(clickHeard, kind == Cue::Kind::Effect) << int(kind);
        EXPECT_TRUE(std::ranges::any_of(heard, [](const Audio::Played& each) { return each.clip == "loop"; }));
        EXPECT_TRUE(audio.Source("other").IsPlaying()) << int(kind);
        node.Destroy();
        Frames(1);
    }
}

TEST_F(SilencingAudioTest, MusicTurnedToNothingStopsAndComesBackFromItsBeginningAsThePieceLastAskedFor) {
    GameAudio& audio = Make({.stopsSilenced = true});
    audio.Play("music");
    // Lets the piece get well past its beginning, five seconds into its thirty, before it is
    // silenced.
    Seconds(5);
    audio.SetMusicVolume(0);
    EXPECT_FALSE(audio.Source("music").IsPlaying());
    // Asked for while silent, it is the piece that comes back.
    audio.Play("free");
    EXPECT_FALSE(audio.Source("music").IsPlaying());
    // "music" was heard last, but "free" was asked for last, while nothing could be heard, and it
    // is the request that counts.
    audio.SetMusicVolume(0.4f);
    EXPECT_TRUE(audio.IsPlaying("free"));
    EXPECT_LT(audio.Source("music").Time(), 0.1f);
    // A music that the game stopped stays stopped.
    audio.StopSource("music");
    audio.SetMusicEnabled(false);
    audio.SetMusicEnabled(true);
    EXPECT_FALSE(audio.Source("music").IsPlaying());
}

TEST_F(SilencingAudioTest, EffectsSilencedStopTheirLoopsAndStartNothing) {
    GameAudio& audio = Make({.stopsSilenced = true});
    audio.Play("loop");
    audio.SetSfxEnabled(false);
    EXPECT_FALSE(audio.IsPlaying("loop"));
    // Unlike the music, a loop is not remembered: once the switch is back on it waits for the game
    // to play it again.
    audio.SetSfxEnabled(true);
    EXPECT_FALSE(audio.IsPlaying("loop"));
    // The switch is on here, so it is the level at 0 that counts as silenced and refuses the loop.
    audio.SetSfxVolume(0);
    audio.Play("loop");
    EXPECT_FALSE(audio.IsPlaying("loop"));
}

TEST_F(SilencingAudioTest, WithoutTheOptionsSilenceRunsOnUnheardAndAMuteKeepsTheLoops) {
    GameAudio& audio = Make({});
    audio.Play("music");
    audio.Play("loop");
    audio.SetMusicVolume(0);
    audio.SetSfxEnabled(false);
    audio.SetMuteAll(true);
    EXPECT_TRUE(audio.IsPlaying("music"));
    EXPECT_TRUE(audio.IsPlaying("loop"));
    // The forced mute acts on the master volume here, so the 0 on the source itself comes from the
    // sound switch.
    EXPECT_FLOAT_EQ(audio.Source("loop").volume, 0);
}

TEST_F(SilencingAudioTest, AMuteThatStopsLoopsLeavesThemForTheirNextStart) {
    GameAudio& audio = Make({.muteStopsLoops = true});
    audio.Play("music");
    audio.Play("loop");
    audio.SetMuteAll(true);
    // The loop is stopped and not just muted, and lifting the mute does not bring it back. The
    // music runs on through the mute, as the option reaches the loops of the effects alone.
    EXPECT_FALSE(audio.IsPlaying("loop"));
    EXPECT_TRUE(audio.IsPlaying("music"));
    audio.SetMuteAll(false);
    EXPECT_FALSE(audio.IsPlaying("loop"));
    audio.Play("loop");
    EXPECT_TRUE(audio.IsPlaying("loop"));
}

/// What starts under a mute of the game's or its host's own, and while the window's own reports say it is away, by
/// the option that holds starts back.
TEST_F(SilencingAudioTest, StartsHeldBackUnderAMuteOrWhileTheWindowIsAway) {
    using Application::SetFocus, Application::SetPaused;
    struct Case {
        const char* name;
        AudioOptions options;
        std::vector<std::function<void(GameAudio&)>> steps;
        // Expected of both the loop and the cut. The music is not part of it: it starts in every
        // case, heard or not.
        bool starts;
    };
    const auto muted = [](GameAudio& audio) { audio.SetMuteAll(true); };
    const auto focusLost = [](GameAudio&) { SetFocus(false); };
    const auto paused = [](GameAudio&) { SetPaused(true); };
    const auto resumed = [](GameAudio&) { SetPaused(false); };
    // The reports are followed even where they do not mute: with `mutesWithoutFocus` off, a lost
    // focus still holds starts back. After a resume without focus the window is still away by the
    // default rule, but in front where the last report alone decides.
    for (const Case& each : std::vector<Case>{
             {"muted by the host, nothing held", {}, {muted}, true},
             {"muted by the host, held while muted", {.startsNothingMuted = true}, {muted}, false},
             {"muted by the host, held while away", {.startsNothingAway = true}, {muted}, true},
             {"focus lost, held while away", {.startsNothingAway = true}, {focusLost}, false},
             {"paused, held while away", {.startsNothingAway = true}, {paused}, false},
             {"focus lost, the window heard from the host",
              {.mutesWithoutFocus = false, .startsNothingAway = true},
              {focusLost},
              false},
             {"resumed without focus", {.startsNothingAway = true}, {focusLost, paused, resumed}, false},
             {"resumed without focus, each report by its own value",
              {.eachReportSetsMute = true, .startsNothingAway = true},
              {focusLost, paused, resumed},
              true},
         }) {
        Node& node = root.AddChild(each.name);
        GameAudio& audio = Make(each.options, &node);
        // Run once the component exists, because it learns of focus and pause from the reports
        // that reach it.
        for (const auto& step : each.steps) step(audio);
        Frames(1);
        audio.Play("loop");
        // Names no clip and no source, so it plays the clip "hit" on the default source of its
        // kind, "cut".
        audio.Play(Cue{"hit", {}, Cue::Kind::Cut});
        audio.Play("music");
        EXPECT_EQ(audio.IsPlaying("loop"), each.starts) << each.name;
        EXPECT_EQ(audio.Source("cut").IsPlaying(), each.starts) << each.name;
        EXPECT_TRUE(audio.IsPlaying("music")) << each.name;
        SetPaused(false);
        SetFocus(true);
        node.Destroy();
        Frames(1);
    }
}

/// A cue that starts only heard is held back by the forced mute, in each of the ways the mute silences, and starts
/// where a choice made under the mute lets its sounds through; every other cue starts as before.
TEST_F(SilencingAudioTest, ACueThatStartsOnlyHeardIsHeldBackWhileTheMuteWouldSilenceIt) {
    struct Case {
        const char* name;
        AudioOptions options;
        std::vector<std::function<void(GameAudio&)>> steps;
        bool starts;
    };
    const auto muted = [](GameAudio& audio) { audio.SetMuteAll(true); };
    const auto unmuted = [](GameAudio& audio) { audio.SetMuteAll(false); };
    const auto effectsOff = [](GameAudio& audio) { audio.SetSfxEnabled(false); };
    const auto effectsOn = [](GameAudio& audio) { audio.SetSfxEnabled(true); };
    const auto sourceOn = [](GameAudio& audio) { audio.SetSourceMuted("cut", false); };
    // A switch turned under a mute of the master volume changes nothing, since everything stays
    // silent, so the cue is held. With `switchesHeardUnderMute` the same steps let the effects
    // through and it starts. With `mutesEachSource` it is the unmuting of "cut", the source the
    // cue plays on, that lets it start.
    for (const Case& each : std::vector<Case>{
             {"never muted", {}, {}, true},
             {"muted", {}, {muted}, false},
             {"muted and lifted", {}, {muted, unmuted}, true},
             {"muted, a switch turned under it", {}, {effectsOff, muted, effectsOn}, false},
             {"switches heard, muted", {.switchesHeardUnderMute = true}, {muted}, false},
             {"switches heard, the effects turned on under the mute",
              {.switchesHeardUnderMute = true},
              {effectsOff, muted, effectsOn},
              true},
             {"each source, muted", {.mutesEachSource = true}, {muted}, false},
             {"each source, its own unmuted under the mute", {.mutesEachSource = true}, {muted, sourceOn}, true},
         }) {
        Node& node = root.AddChild(each.name);
        GameAudio& audio = Make(each.options, &node);
        for (const auto& step : each.steps) step(audio);
        Frames(1);
        audio.Play(Cue{.name = "win", .clips = {"hit"}, .kind = Cue::Kind::Cut, .startsOnlyHeard = true});
        // Does not ask to start only when heard, so it must start in every case, under the mute
        // too.
        audio.Play("loop");
        EXPECT_EQ(audio.Source("cut").IsPlaying(), each.starts) << each.name;
        EXPECT_TRUE(audio.IsPlaying("loop")) << each.name;
        node.Destroy();
        Frames(1);
    }
}

TEST_F(SilencingAudioTest, WhatTheEndOfAForcedMuteMakesOfChoicesTurnedUnderItFollowsTheGamesRule) {
    struct Case {
        const char* rule;
        AudioOptions options;
        /// The music and the loop heard under the mute once the choices are made, and after it ends.
        std::pair<float, float> meanwhile, after;
    };
    // Before the mute the music is switched off and the loop's source muted; under it both are turned back on.
    const std::vector<Case> cases{
        {"kept", {}, {0, 0}, {0.5f, 1}},
        {"switches given back", {.muteRestoresSwitches = true}, {0, 0}, {0, 1}},
        {"lifted by a choice", {.settingsLiftMute = true}, {0.5f, 1}, {0.5f, 1}},
        {"each source on its own", {.mutesEachSource = true}, {0, 1}, {0.5f, 1}},
        {"each source given back", {.mutesEachSource = true, .muteRestoresSourceMutes = true}, {0, 1}, {0.5f, 0}},
        {"switches heard", {.switchesHeardUnderMute = true}, {0.5f, 0}, {0.5f, 1}},
        {"switches heard, then given back",
         {.muteRestoresSwitches = true, .switchesHeardUnderMute = true},
         {0.5f, 0},
         {0, 1}},
    };
    for (const Case& each : cases) {
        Node& game = root.AddChild(each.rule);
        GameAudio& audio = Make(each.options, &game);
        // Gives -1 when nothing plays on the source, so that a sound that was stopped is not
        // mistaken for one at volume 0.
        const auto heard = [&audio](const std::string& source) {
            const std::vector<Audio::Played> played = audio.Source(source).Heard();
            return played.empty() ? -1 : played.front().volume;
        };
        audio.Play("music");
        audio.Play("loop");
        // The two are silenced by different means, the music by its switch and the loop by its
        // source's mute, because the rules treat these choices differently.
        audio.SetMusicEnabled(false);
        audio.SetSourceMuted("loop", true);
        audio.SetMuteAll(true);
        EXPECT_EQ(std::pair(heard("music"), heard("loop")), std::pair(0.0f, 0.0f)) << each.rule;
        audio.SetMusicEnabled(true);
        audio.SetSourceMuted("loop", false);
        // With `mutesEachSource` the unmuted loop is heard at 1, while the music's source is still
        // held, switch or no switch. With `switchesHeardUnderMute` it is the reverse: the music
        // comes through at its level of 0.5, and the loop stays at 0 because the sound switch was
        // not turned.
        EXPECT_EQ(std::pair(heard("music"), heard("loop")), each.meanwhile) << each.rule;
        audio.SetMuteAll(false);
        // What is given back depends on the rule: restored switches leave the music off at 0, and
        // restored source mutes leave the loop muted at 0. Otherwise both choices hold, at 0.5 and
        // 1.
        EXPECT_EQ(std::pair(heard("music"), heard("loop")), each.after) << each.rule;
        if (each.options.mutesEachSource) {
            audio.SetMuteAll(true);
            audio.Play(Cue{"late", {"hit"}, Cue::Kind::Cut, "late"});
            EXPECT_EQ(heard("late"), 0) << "a source made under the mute is muted too";
            // Chosen by name before there is such a source; the choice has to wait and win over
            // the forced mute when the source is made.
            audio.SetSourceMuted("chosen", false);
            audio.Play(Cue{"chosen", {"hit"}, Cue::Kind::Cut, "chosen"});
            EXPECT_EQ(heard("chosen"), 1) << "a source unmuted under the mute, made only then, is heard";
            audio.SetMuteAll(false);
            EXPECT_EQ(heard("late"), 1);
            // A second mute starts afresh: "chosen" was let through the last one, but has to be
            // chosen again to be heard under this one.
            audio.SetMuteAll(true);
            audio.Play(Cue{"chosen", {"hit"}, Cue::Kind::Cut, "chosen"});
            EXPECT_EQ(heard("chosen"), 0) << "a choice made under the last mute does not outlast it";
            audio.SetMuteAll(false);
        }
        game.Destroy();
        Frames(1);
    }
}

TEST_F(SilencingAudioTest, ASwitchTurnedOffSilencesASoundOnItsWayOut) {
    GameAudio& audio = Make({});
    audio.Play("loop");
    audio.FadeOut("loop", 2);
    Seconds(0.5);
    const auto heard = [&audio] { return audio.Source("loop").Heard().at(0).volume; };
    // Half a second is a quarter of the fade. On the default curve, OutQuad, the fall has then
    // covered 1 - 0.75 * 0.75 = 0.4375, which leaves about 0.56 of the level of 1.
    EXPECT_GT(heard(), 0.5f);
    audio.SetSfxEnabled(false);
    Frames(1);
    EXPECT_EQ(heard(), 0);
    audio.SetSfxEnabled(true);
    Frames(1);
    // The sound returns at the point its fall has reached, not at its full level: the upper bound
    // would catch a switch that lifts it back to 1.
    EXPECT_GT(heard(), 0.2f);
    EXPECT_LT(heard(), 0.8f);
}

/// A game whose effects fade in from a pool and whose music crossfades, with silent clips of some length.
struct BlendingAudioTest : SceneTest {
    BlendingAudioTest() {
        Assets::Mount(root, *Bundle::FromMemory(Samples::Sounds({{"music", 30}, {"free-music", 30}, {"hit", 30}})));
    }
    // Members are made before the constructor's body runs, so this component exists before the
    // bundle is mounted. Nothing that needs a clip may be played until then. The fade-in is what
    // sends "hit" to a source of the pool, on behalf of "reels".
    GameAudio& audio = root.Add<GameAudio>(
        AudioOptions{.cues = {{"free", {"free-music"}, Cue::Kind::Music}, {"hit", {}, Cue::Kind::Effect, "reels"}},
                     .startsMusic = false,
                     .fadeIn = 0.2f,
                     .musicCrossfade = 0.5f});

    /// The loudest that each clip is heard at now, over every source.
    std::map<std::string, float> Heard() const {
        // A clip that plays at volume 0 gets an entry of 0, and one that does not play gets none,
        // so comparing the whole map also shows which clips are still running.
        std::map<std::string, float> heard;
        for (const Ref<AudioSource>& source : root.GetAllInChildren<AudioSource>(Search::All))
            for (const Audio::Played& played : source->Heard())
                heard[played.clip] = std::max(heard[played.clip], played.volume);
        return heard;
    }
};

TEST_F(BlendingAudioTest, ASourceMutedByNameSilencesItsPoolAndItsCrossfadeUntilItIsUnmuted) {
    audio.Play("music");
    audio.Play("hit");
    // Longer than the fade-in of 0.2 and the crossfade of 0.5, so both sounds have settled at
    // their levels.
    Seconds(1);
    ASSERT_GT(Heard()["music"], 0);
    ASSERT_GT(Heard()["hit"], 0) << "the effect plays on a source of the pool";

    audio.SetSourceMuted("music", true);
    audio.SetSourceMuted("reels", true);
    EXPECT_TRUE(audio.IsSourceMuted("music"));
    EXPECT_EQ(Heard(), (std::map<std::string, float>{{"music", 0}, {"hit", 0}}));
    // What starts while they are muted is muted too, on whichever of its sources it plays.
    for (const auto& [piece, clip] : {std::pair{"free", "free-music"}, {"music", "music"}}) {
        // The first round moves the music to its second source and the next one back again, so the
        // mute is checked on both. After a second the piece before has stopped and is gone from
        // the map.
        audio.Play(piece);
        audio.Play("hit");
        Seconds(1);
        EXPECT_EQ(Heard(), (std::map<std::string, float>{{clip, 0}, {"hit", 0}})) << piece;
    }

    audio.SetSourceMuted("music", false);
    audio.SetSourceMuted("reels", false);
    EXPECT_FALSE(audio.IsSourceMuted("music"));
    EXPECT_GT(Heard()["music"], 0);
    EXPECT_GT(Heard()["hit"], 0);
}

/// Music that falls silent before the next piece, over shares of a half-second crossfade, with silent clips.
struct FadingFirstTest : SceneTest {
    FadingFirstTest() {
        Assets::Mount(root, *Bundle::FromMemory(Samples::Sounds({{"music", 30}, {"free-music", 30}})));
    }
    // The shares are parts of the crossfade of 0.5 seconds: 0.45 and 0.55 give a fall of 0.225 and
    // a rise of 0.275.
    GameAudio& Make(float outShare, float inShare, bool startsAtOnce = false) {
        return root.Add<GameAudio>(AudioOptions{.cues = {{"free", {"free-music"}, Cue::Kind::Music}},
                                                .startsMusic = false,
                                                .musicCrossfade = 0.5f,
                                                .musicFadesOutFirst = true,
                                                .musicFadeOutShare = outShare,
                                                .musicFadeInShare = inShare,
                                                .musicStartsAtOnce = startsAtOnce});
    }
    /// The level that the clip is heard at now, over every source.
    float Heard(const std::string& clip) const {
        float heard = 0;
        for (const Ref<AudioSource>& source : root.GetAllInChildren<AudioSource>(Search::All))
            for (const Audio::Played& played : source->Heard())
                if (played.clip == clip) heard = std::max(heard, played.volume);
        return heard;
    }
};

TEST_F(FadingFirstTest, ThePieceBeforeFallsOverItsShareAndTheNextRisesOverTheRest) {
    GameAudio& audio = Make(0.45f, 0.55f);
    // From silence, music rises over the whole of the time it is given.
    audio.PlayMusic("music", 0.4f);
    // Halfway through a rise of 0.4 seconds the music stands near 0.25. Were its share of 0.55
    // applied, the rise would take 0.22 seconds and already be at about 0.455, over the bound
    // checked next.
    Seconds(0.2);
    EXPECT_GT(Heard("music"), 0);
    EXPECT_LT(Heard("music"), 0.45f);
    Seconds(0.2);
    EXPECT_NEAR(Heard("music"), 0.5f, 0.01f);

    audio.Play("free");
    // The fall takes 0.225 seconds, so at 0.2 the old piece is still just heard and the new one
    // has not begun.
    Seconds(0.2);
    EXPECT_GT(Heard("music"), 0);
    EXPECT_EQ(Heard("free-music"), 0);
    Seconds(0.1);
    EXPECT_EQ(Heard("music"), 0);
    // At 0.3 seconds the rise is 0.075 into its 0.275, which on a straight line gives about 0.136
    // of the level of 0.5.
    EXPECT_NEAR(Heard("free-music"), 0.5f * 0.075f / 0.275f, 0.03f);
    Seconds(0.25);
    EXPECT_NEAR(Heard("free-music"), 0.5f, 0.01f);

    // A time of its own for the way back.
    audio.PlayMusic("music", 1);
    // The shares apply to the time given in the call as well: 0.45 of one second, so the old piece
    // is still heard at 0.4 and silent at 0.5.
    Seconds(0.4);
    EXPECT_GT(Heard("free-music"), 0);
    EXPECT_EQ(Heard("music"), 0);
    Seconds(0.1);
    EXPECT_EQ(Heard("free-music"), 0);
}

TEST_F(FadingFirstTest, WholeSharesGiveEachHalfTheFullTime) {
    GameAudio& audio = Make(1, 1);
    audio.Play("music");
    Seconds(0.6);
    audio.Play("free");
    // With whole shares the change takes a full second, half of it for the fall, so at 0.45 the
    // old piece is still on its way down.
    Seconds(0.45);
    EXPECT_GT(Heard("music"), 0);
    EXPECT_EQ(Heard("free-music"), 0);
    Seconds(0.3);
    EXPECT_EQ(Heard("music"), 0);
    // At 0.75 seconds the rise is 0.25 into its 0.5, so half of the level of 0.5.
    EXPECT_NEAR(Heard("free-music"), 0.25f, 0.04f);
    Seconds(0.3);
    EXPECT_NEAR(Heard("free-music"), 0.5f, 0.01f);
}

TEST_F(FadingFirstTest, MusicFromSilenceCanStartAtItsLevelWhileAChangeOfPieceStillFades) {
    GameAudio& audio = Make(1, 1, true);
    audio.Play("music");
    Frames(1);
    // An exact comparison after a single frame: a rise over half a second would hardly have left 0
    // by then.
    EXPECT_EQ(Heard("music"), 0.5f);
    audio.Play("free");
    Seconds(0.45);
    EXPECT_GT(Heard("music"), 0);
    EXPECT_EQ(Heard("free-music"), 0);
    Seconds(0.3);
    EXPECT_NEAR(Heard("free-music"), 0.25f, 0.04f);
    // Stopped, the next piece has nothing before it again.
    audio.StopSource("music");
    audio.Play("music");
    Frames(1);
    EXPECT_EQ(Heard("music"), 0.5f);
}

} // namespace
} // namespace Kit
