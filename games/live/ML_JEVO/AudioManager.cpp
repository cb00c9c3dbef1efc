#include "AudioManager.h"

namespace Platform::Games::ML_JEVO {

namespace {
Ref<AudioManager> registered;

constexpr const char* musicKey = "BgMusicEnabled";
constexpr const char* sfxKey = "SfxEnabled";

AudioOptions Cues() {
    AudioOptions options{.mutesWithoutFocus = false, .startsMusic = false};
    for (const char* name : {"click", "popup", "chip-selection", "lobby", "arrow", "bet", "chip", "round-start",
                             "bonus-spawn", "bonus-hit", "tick"})
        options.cues.push_back({.name = name, .source = "sfx"});
    for (const char* name : {"shake", "box-open", "box-close", "dice-show"})
        options.cues.push_back({.name = name, .source = "dice"});
    for (int face = 1; face <= 6; ++face)
        options.cues.push_back({.name = "face/" + std::to_string(face), .source = "dice"});
    return options;
}
} // namespace

Toggle& SoundToggle(Node& parent, std::string name, const std::string& icon, Vec2 at, Vec2 size) {
    Node& node = parent.AddChild(std::move(name), {.at = at, .size = size});
    Toggle& toggle = node.Add<Toggle>();
    Panel(node, "Plate",
          {.anchor = Anchor::Fill,
           .fill = Gradient::Vertical(Rgb(0x8e1b25), Rgb(0x4a0b12)),
           .radius = size.y / 2,
           .border = Assets::GetColor("accent"),
           .borderWidth = 3});
    Icon(node, "Icon", {.size = size * 0.5f, .icon = icon});
    Node& off = Panel(node, "Off", {.size = {size.x * 0.72f, 8}, .fill = Rgb(0xff3b3b), .radius = 4});
    off.SetRotation(-45);
    toggle.onLook = off;
    return toggle;
}

AudioManager::AudioManager() {
    isBgMusicEnabled = Preferences::GetInt(musicKey, 1) == 1;
    isSfxEnabled = Preferences::GetInt(sfxKey, 1) == 1;
}

AudioManager* AudioManager::Instance() { return registered ? registered.Get() : nullptr; }

void AudioManager::Awake() {
    if (registered && registered.Get() != this) {
        GetNode().Destroy();
        return;
    }
    registered = *this;
    audio = GetNode().Add<GameAudio>(Cues());
    audio->SetMusicVolume(bgMusicVolume);
    audio->SetSfxVolume(sfxVolume);
    ApplyMute();
}

void AudioManager::Start() {
    RefreshToggles();
    PlayBackgroundMusic();
}

void AudioManager::OnDestroy() {
    StopClockTick();
    if (registered.Get() == this) registered = {};
}

bool AudioManager::MayPlay() const { return audio && isSfxEnabled && isAppFocused && !isForceMuted; }

void AudioManager::PlaySfx(std::string_view cue) {
    if (MayPlay()) audio->Play(cue);
}

void AudioManager::PlayDice(std::string_view cue) {
    if (MayPlay()) audio->Play(cue);
}

void AudioManager::PlayDiceSound(int face) {
    if (face >= 1 && face <= 6) PlayDice("face/" + std::to_string(face));
}

void AudioManager::PlayDiceResultSequence(int dice1, int dice2, int dice3, float delayBetweenDice) {
    diceSequence = StartRoutine(DiceResultSequence(dice1, dice2, dice3, delayBetweenDice));
}

Routine AudioManager::DiceResultSequence(int dice1, int dice2, int dice3, float delay) {
    PlayDiceSound(dice1);
    co_await Wait(delay);
    PlayDiceSound(dice2);
    co_await Wait(delay);
    PlayDiceSound(dice3);
}

void AudioManager::StartClockTick() {
    if (!isSfxEnabled || !Assets::FindClip("tick") || isClockTickPlaying) return;
    isClockTickPlaying = true;
    RestartRoutine(clockTick, ClockTickLoop());
}

Routine AudioManager::ClockTickLoop() {
    while (isClockTickPlaying && isSfxEnabled) {
        PlaySfx("tick");
        co_await Wait(1);
    }
    isClockTickPlaying = false;
}

void AudioManager::StopClockTick() {
    clockTick.Stop();
    isClockTickPlaying = false;
}

void AudioManager::StopAllSounds() {
    StopClockTick();
    diceSequence.Stop();
    if (!audio) return;
    audio->StopSource("sfx");
    audio->StopSource("dice");
}

void AudioManager::PlayBackgroundMusic() {
    if (audio && Assets::FindClip("music")) audio->Play("music");
}

void AudioManager::StopBackgroundMusic() {
    if (audio) audio->Stop("music");
}

void AudioManager::ApplyMute() {
    if (!audio) return;
    audio->SetSourceMuted("music", isForceMuted || !isBgMusicEnabled);
    audio->SetSourceMuted("sfx", isForceMuted || !isSfxEnabled);
    audio->SetSourceMuted("dice", isForceMuted || !isSfxEnabled);
}

void AudioManager::SetMuteAll(bool forceMute) {
    if (forceMute == isForceMuted) return;
    isForceMuted = forceMute;
    ApplyMute();
}

void AudioManager::OnApplicationFocus(bool focused) {
    isAppFocused = focused;
    if (isForceMuted != !focused) SetMuteAll(!focused);
}

void AudioManager::OnApplicationPause(bool paused) {
    isAppFocused = !paused;
    if (isForceMuted != paused) SetMuteAll(paused);
}

void AudioManager::SetBgMusicVolume(float volume) {
    bgMusicVolume = Clamp01(volume);
    if (audio) audio->SetMusicVolume(bgMusicVolume);
}

void AudioManager::SetSfxVolume(float volume) {
    sfxVolume = Clamp01(volume);
    if (audio) audio->SetSfxVolume(sfxVolume);
}

void AudioManager::AddToggles(Toggle& music, Toggle& effects) {
    toggles.emplace_back(music, effects);
    music.onValueChanged.Add(this, [this](bool silenced) { OnMusicToggle(silenced); });
    effects.onValueChanged.Add(this, [this](bool silenced) { OnSfxToggle(silenced); });
    RefreshToggles();
}

void AudioManager::RefreshToggles() {
    isUpdatingToggles = true;
    for (auto& [music, effects] : toggles) {
        if (music) music->SetOnWithoutNotify(!isBgMusicEnabled);
        if (effects) effects->SetOnWithoutNotify(!isSfxEnabled);
    }
    isUpdatingToggles = false;
}

void AudioManager::Store() {
    Preferences::SetInt(musicKey, isBgMusicEnabled ? 1 : 0);
    Preferences::SetInt(sfxKey, isSfxEnabled ? 1 : 0);
    Preferences::Save();
}

void AudioManager::OnSfxToggle(bool silenced) {
    if (isUpdatingToggles) return;
    isForceMuted = false;
    isSfxEnabled = !silenced;
    Store();
    ApplyMute();
    RefreshToggles();
    if (!isSfxEnabled && isClockTickPlaying) StopClockTick();
    if (isSfxEnabled) PlayButtonClick();
}

void AudioManager::OnMusicToggle(bool silenced) {
    if (isUpdatingToggles) return;
    isForceMuted = false;
    isBgMusicEnabled = !silenced;
    Store();
    ApplyMute();
    RefreshToggles();
    if (isBgMusicEnabled) PlayButtonClick();
}

} // namespace Platform::Games::ML_JEVO
