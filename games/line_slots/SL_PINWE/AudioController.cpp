#include "AudioController.h"

namespace Platform::Games::SL_PINWE {

LineSlot::AudioTable CarnivalSound() {
    using enum Cue::Kind;
    // In the order of the game's clips; "spin" is the template's loop.
    LineSlot::CueKeys wl{.otherwise = "betminus", .stops = {"wl"}};
    for (const char* key : {"betminus", "betplus", "spin", "smallwin", "pinkwin", "greatwin", "bigwin", "bonusgame",
                            "freespins", "crossbutton", "lever"})
        wl.cues.emplace_back(key, key);
    return {.cues = {{"betminus", {"deselect"}, Cut, "wl"},
                     {"betplus", {"select"}, Cut, "wl"},
                     {"smallwin", {"win"}, Cut, "wl"},
                     {"pinkwin", {"fanfare"}, Cut, "wl"},
                     {"greatwin", {"big-win"}, Cut, "wl"},
                     {"bigwin", {"coins"}, Cut, "wl"},
                     {"bonusgame", {"bonus"}, Cut, "wl"},
                     {"freespins", {"reveal"}, Cut, "wl"},
                     {"crossbutton", {"close"}, Cut, "wl"},
                     {"lever", {"jump"}, Cut, "wl"},
                     {"bonus/bluebox", {"tick"}, Cut, "bonus"},
                     {"bonus/blueboxstopped", {"pop"}, Cut, "bonus"}},
            .calls = {{"PlayWLAudio", std::move(wl)},
                      {"PlayBonusAudio",
                       {.cues = {{"blueboxstopped", "bonus/blueboxstopped"}},
                        .otherwise = "bonus/bluebox",
                        .stops = {"bonus"},
                        .endsLoops = {"wl"}}}},
            // Each focus and pause report of the window sets the silence by its own value: a resume is heard while
            // focus is still away.
            .eachReportSetsMute = true,
            .startsMusic = false};
}

AudioController& BuildSound(Node& root) {
    return root.AddChild("AudioController").Add<AudioController>(CarnivalSound());
}

void SceneMusic::Awake() {
    AudioSource& source = GetNode().Add<AudioSource>(Assets::FindClip(clip), true);
    source.volume = volume;
    source.playOnEnable = true;
    source.Play();
}

} // namespace Platform::Games::SL_PINWE
