/*
 * Keeps one registered audio manager, plays cues on request and mutes them by source. Awake
 * registers the component and builds the GameAudio from the cue table, Start shows the switches
 * and starts the music, and OnDestroy gives up the registration. Effects and dice cues pass
 * through MayPlay, while music is started regardless of the switches and silenced by ApplyMute. A
 * change of switch or focus sets the flags first and then calls ApplyMute, which turns them into
 * the mute of the three sources.
 */
#include "AudioManager.h"

namespace Platform::Games::ML_JEVO {

namespace {
Ref<AudioManager> registered;

constexpr const char* musicKey = "BgMusicEnabled";
constexpr const char* sfxKey = "SfxEnabled";

// The source names must match those in ApplyMute and StopAllSounds, which work on a whole source
// and not on single cues.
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

// A missing key reads as 1, so both switches start on for a new player; a stored value other than
// 1 means off.
AudioManager::AudioManager() {
    isBgMusicEnabled = Preferences::GetInt(musicKey, 1) == 1;
    isSfxEnabled = Preferences::GetInt(sfxKey, 1) == 1;
}

AudioManager* AudioManager::Instance() { return registered ? registered.Get() : nullptr; }

void AudioManager::Awake() {
    // A second manager destroys itself before it gets a GameAudio, so its audio stays null and the
    // first one stays registered.
    if (registered && registered.Get() != this) {
        Destroy();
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

// Each face passes MayPlay at its own moment: with a delay of 0.5 the faces come at 0, 0.5 and 1
// second, and a mute in between drops only the faces that fall in it.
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
    // A forced mute doesn't end the loop: PlaySfx drops the ticks meanwhile and they are heard
    // again afterwards. Turning effects off does end it.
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
    // Plays even with music switched off: the muted source keeps it silent, and switching music on
    // later only has to unmute it.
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

void AudioManager::BindToggles(SoundToggles switches) {
    toggles = std::move(switches);
    BindSoundToggles(toggles, {.onMusic = [this](bool silenced) { OnMusicToggle(silenced); },
                               .onEffects = [this](bool silenced) { OnSfxToggle(silenced); }});
    RefreshToggles();
}

// The value is inverted because an on toggle means silence, and set without notice so that the
// handlers, which call this method themselves, are not triggered again.
void AudioManager::RefreshToggles() {
    for (const Ref<Toggle>& music : toggles.music)
        if (music) music->SetOnWithoutNotify(!isBgMusicEnabled);
    for (const Ref<Toggle>& effects : toggles.effects)
        if (effects) effects->SetOnWithoutNotify(!isSfxEnabled);
}

void AudioManager::Store() {
    Preferences::SetInt(musicKey, isBgMusicEnabled ? 1 : 0);
    Preferences::SetInt(sfxKey, isSfxEnabled ? 1 : 0);
    Preferences::Save();
}

void AudioManager::OnSfxToggle(bool silenced) {
    // Using a switch lifts a forced mute, so the player's choice takes effect at once.
    isForceMuted = false;
    isSfxEnabled = !silenced;
    Store();
    ApplyMute();
    RefreshToggles();
    if (!isSfxEnabled && isClockTickPlaying) StopClockTick();
    // Comes after ApplyMute, as the click needs its source unmuted.
    if (isSfxEnabled) PlayButtonClick();
}

void AudioManager::OnMusicToggle(bool silenced) {
    isForceMuted = false;
    isBgMusicEnabled = !silenced;
    Store();
    ApplyMute();
    RefreshToggles();
    if (isBgMusicEnabled) PlayButtonClick();
}

} // namespace Platform::Games::ML_JEVO
