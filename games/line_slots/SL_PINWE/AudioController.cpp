#include "AudioController.h"

namespace Platform::Games::SL_PINWE {
namespace {

/// In the order of the game's clips.
constexpr std::array<std::string_view, 11> keys = {"betminus",  "betplus",     "spin",   "smallwin",
                                                   "pinkwin",   "greatwin",    "bigwin", "bonusgame",
                                                   "freespins", "crossbutton", "lever"};

std::vector<Cue> Cues() {
    using enum Cue::Kind;
    return {{"betminus", {"deselect"}, Cut, "wl"},     {"betplus", {"select"}, Cut, "wl"},
            {"smallwin", {"win"}, Cut, "wl"},          {"pinkwin", {"fanfare"}, Cut, "wl"},
            {"greatwin", {"big-win"}, Cut, "wl"},      {"bigwin", {"coins"}, Cut, "wl"},
            {"bonusgame", {"bonus"}, Cut, "wl"},       {"freespins", {"reveal"}, Cut, "wl"},
            {"crossbutton", {"close"}, Cut, "wl"},     {"lever", {"jump"}, Cut, "wl"},
            {"bonus/bluebox", {"tick"}, Cut, "bonus"}, {"bonus/blueboxstopped", {"pop"}, Cut, "bonus"}};
}

} // namespace

AudioController& AudioController::Build(Node& root) { return root.AddChild("AudioController").Add<AudioController>(); }

AudioController::AudioController() : Kit::LineSlot::AudioController(Cues(), false, true, /*startsMusic=*/false) {}

void AudioController::PlayWLAudio(std::string_view type) {
    StopWLAaudio();
    Play(std::ranges::find(keys, type) != keys.end() ? type : keys[0]);
}

void AudioController::PlayBonusAudio(std::string_view type) {
    Source("wl").loop = false;
    StopBonusAaudio();
    Play(type == "blueboxstopped" ? "bonus/blueboxstopped" : "bonus/bluebox");
}

void SceneMusic::Awake() {
    AudioSource& source = GetNode().Add<AudioSource>(Assets::FindClip(clip), true);
    source.volume = volume;
    source.playOnEnable = true;
    source.Play();
}

} // namespace Platform::Games::SL_PINWE
