/*
 * Builds the two menu popups of the table: a settings sheet with switches for music and sound, and
 * a sheet of rules. BuildMenu runs once over the TableRoom; after that the handlers bound here do
 * the work. Each handler keeps its own running fade between flips and refers to the room's
 * GameAudio, which must therefore outlive the sheet.
 */
#include "TableView.h"

#include "kit/widgets/SoundToggles.h"

namespace Platform::Games::OT_ZYFO {

namespace {

constexpr float fadeDuration = 0.2f;

// The music level found at build time is kept as `full`, and switching on fades back to it.
// Effects have no such memory and rise to 1.
void BuildSettings(TableRoom& room) {
    Node& sheet = room.AddMenuPopup("Settings", "settings", "Settings", {720, 380});
    GameAudio& audio = *room.audio;
    SoundToggles toggles;
    toggles.music.Add(Switch(sheet, "Music", {.at = {0, 10}, .size = {560, 72}, .text = "Music", .on = true}));
    toggles.effects.Add(Switch(sheet, "Sound", {.at = {0, -90}, .size = {560, 72}, .text = "Sound", .on = true}));

    // A flip first lifts a forced mute, so that its click is heard; then the level fades.
    BindSoundToggles(toggles,
                     {.onMusic =
                          [&audio, full = audio.MusicVolume(), fade = Tween()](bool on) mutable {
                              audio.SetMuteAll(false);
                              audio.Play("click");
                              fade.Kill();
                              // The fade starts from the level of the moment, so a flip halfway
                              // down turns round there without a jump.
                              fade = Tweens::Number(&audio, audio.MusicVolume(), on ? full : 0, fadeDuration,
                                                    [&audio](double level) { audio.SetMusicVolume(float(level)); });
                              // Music resumes at once so that the rise is heard, but pauses only
                              // when the fall has ended; pausing first would cut it off.
                              if (on) audio.Source("music").UnPause();
                              else fade.OnComplete([&audio] { audio.Source("music").Pause(); });
                          },
                      .onEffects =
                          [&audio, fade = Tween()](bool on) mutable {
                              audio.SetMuteAll(false);
                              audio.Play("click");
                              fade.Kill();
                              fade = Tweens::Number(&audio, audio.SfxVolume(), on ? 1 : 0, fadeDuration,
                                                    [&audio](double level) { audio.SetSfxVolume(float(level)); });
                              // The same order holds for effects: they are enabled before the rise
                              // and disabled after the fall.
                              if (on) audio.SetSfxEnabled(true);
                              else fade.OnComplete([&audio] { audio.SetSfxEnabled(false); });
                          }});
}

} // namespace

// The rules are fixed text, while the amounts paid come from the server, so a change of payout has
// to be written here by hand too.
void BuildMenu(TableRoom& room) {
    FillSheet(
        room.AddMenuPopup("Info", "info", "How to Play", {1400, 900}),
        {{"The aim", "Come closer to 21 than the dealer without going over. Court cards count 10, an ace 1 or 11."},
         {"Payouts", "A win pays 1 to 1 and a blackjack 3 to 2. A push returns your stake."},
         {"The dealer", "Draws to 16 and stands on every 17."},
         {"Double", "Double your stakes on your first two cards, and take exactly one more."},
         {"Split", "Play two cards of equal value as two hands. Split aces take one card each."},
         {"Insurance", "Offered against an ace for half your main bet. Pays 2 to 1 on a dealer blackjack."},
         {"Multiplier", "The dragon draws a multiplier for your side bet, paid when your hand wins. The side bet "
                        "cannot exceed the main bet."}});
    BuildSettings(room);
}

} // namespace Platform::Games::OT_ZYFO
