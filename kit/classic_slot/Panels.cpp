// What opens from a classic slot's controls: autoplay, settings, sound, the paytable and the guide.

#include "kit/classic_slot/Panels.h"

#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/Interface.h"
#include "kit/popups/Dialog.h"
#include "kit/slot_client/InfoPage.h"
#include "kit/widgets/GroupAlpha.h"

namespace Kit::Classic {
namespace {

constexpr float slideDuration = 0.35f;
// The autoplay panel slides between this height, where it is hidden, and 0.
constexpr float autoPlayHiddenY = -600;
constexpr float fadeDuration = 0.35f;
/// The sound panel stands a little larger than it is drawn.
constexpr float soundPanelScale = 1.4f;

} // namespace

// Must run before `Bind` and `CloseAll`, which use the pages, the sound panel and the sliders made
// here.
void Panels::BuildPanels(Node& stage, OCController& ocController) {
    gameRulesPanel = BuildPage(stage, ocController, "RulesPanel", "PAYTABLE", ui.rulesContent);
    guidePanel = BuildPage(stage, ocController, "GuidePanel", "GUIDE", ui.guideContent);

    soundPanel = Backdrop(stage, "SoundPanel");
    Node& card = Panel(*soundPanel, "Card", {.size = {470, 250}, .blocksInput = true});
    // The backdrop is what gets switched on and off, while only this card is scaled by the opening
    // and closing animations.
    soundPanelRect = card;
    card.SetScale(soundPanelScale);
    Title(card, "Title", {.anchor = Anchor::Top, .at = {0, -16}, .size = {300, 48}, .text = "SOUND", .fontSize = 38});
    RoundButton(card, "Close", {.anchor = Anchor::TopRight, .at = {-14, -14}, .size = {48, 48}, .icon = "x"})
        .onClick.Add(&ui, [this] { CloseSoundPanel(); });
    // One row of the card: icon, caption and slider at the same height. Positions are in the
    // card's own units, so the 72 between the two rows shows as about 101 after the scale of 1.4.
    const auto level = [&](const std::string& name, const std::string& icon, float y) -> Slider& {
        Icon(card, name + "Icon", {.at = {-190, y}, .size = {34, 34}, .icon = icon});
        Text(card, name + "Caption",
             {.at = {-106, y},
              .size = {110, 34},
              .text = name,
              .fontSize = 24,
              .font = Font::Bold,
              .align = Align::Left});
        return SliderBar(card, name, {.at = {84, y}, .size = {250, 40}});
    };
    musicSlider = level("Music", "music", 0);
    sfxSlider = level("Effects", "volume-2", -72);
    // From here on a dragged slider changes the volume directly. Code that only displays a volume
    // must set the slider without notifying, as `ShowLevels` does.
    musicSlider->onValueChanged.Add(ui.audio.Get(), &GameAudio::SetMusicVolume);
    sfxSlider->onValueChanged.Add(ui.audio.Get(), &GameAudio::SetSfxVolume);
}

void Panels::Bind() {
    ui.autoPlayCloseButton.OnClick(&ui, [this] { CloseAutoPlayPanel(); });
    // `rounds` is captured by value, so each button keeps its own number after the loop has ended.
    for (const auto& [rounds, button] : ui.autoPlayButtons)
        button.OnClick(&ui, [this, rounds] {
            ui.Play("button");
            CloseAutoPlayPanel();
            ui.game->autoPlay.StartAutoPlay(rounds);
        });
    ui.settingsOpenButton.OnClick(&ui, [this] { isSettingsPanelOpen ? CloseSettingsPanel() : OpenSettingsPanel(); });
    ui.settingsCloseButton.OnClick(&ui, [this] { CloseSettingsPanel(); });
    ui.settingsBgCloseButton.OnClick(&ui, [this] { CloseSettingsPanel(); });
    ui.soundPanelOpenButton.OnClick(&ui, [this] { OpenSoundPanel(); });
    ui.gameRulesOpenButton.OnClick(&ui, [this] {
        // Closed without its fade, so the settings don't linger while the page opens.
        if (isSettingsPanelOpen) CloseSettingsPanelImmediate();
        OpenPage(*gameRulesPanel);
    });
    ui.guideOpenButton.OnClick(&ui, [this] {
        if (isSettingsPanelOpen) CloseSettingsPanelImmediate();
        OpenPage(*guidePanel);
    });
    // Puts the flag and the three buttons in agreement from the start: closed, with only the open
    // button showing.
    SetSettingsButtons(false);
    // Shown without setting them again: a level set would turn back on a switch that another game kept off.
    ShowLevels();
}

void Panels::ShowLevels() {
    // The option picks which of the two volumes kept by the audio the sliders show, the level or
    // the target. Neither assignment reaches the volume handlers.
    const bool levels = ui.options.slidersShowLevels;
    musicSlider->SetValueWithoutNotify(levels ? ui.audio->MusicVolume() : ui.audio->MusicTargetVolume());
    sfxSlider->SetValueWithoutNotify(levels ? ui.audio->SfxVolume() : ui.audio->SfxTargetVolume());
}

// Brings everything to its closed state at once, without cues or animations.
void Panels::CloseAll() {
    soundPanel->SetActive(false);
    CloseAutoPlayPanelImmediate();
    CloseSettingsPanelImmediate();
    gameRulesPanel->SetActive(false);
    guidePanel->SetActive(false);
}

Node& Panels::BuildPage(Node& stage, OCController& ocController, const std::string& name, const std::string& title,
                        Ref<Node>& content) {
    // The page takes the theme's panel colours, run from top to bottom, and blocks input so that
    // taps don't reach the stage behind it.
    const Gradient surface = ThemeOf(stage).panel.fill;
    Node& page =
        Panel(stage, name,
              {.anchor = Anchor::Fill, .fill = Gradient::Vertical(surface.from, surface.to), .blocksInput = true});
    // The scroll area stands as tall as the layout's design, 1080 or 1920, under the title and the close button.
    ScrollView& scroll = Slot::DesignHeightScroll(page, ocController, {.landscapeWidth = 1500, .portraitWidth = 1000});
    Title(page, "Title", {.anchor = Anchor::Top, .at = {0, -26}, .size = {700, 90}, .text = title, .fontSize = 72});
    RoundButton(page, "Back", {.anchor = Anchor::TopRight, .at = {-36, -24}, .size = {96, 96}, .icon = "x"})
        .onClick.Add(&ui, [this, &page] { ClosePage(page); });
    // Hands the scroll area's content back to the caller's reference; for the paytable this is the
    // node that the round empties and fills.
    content = scroll.Content();
    return page;
}

void Panels::OpenPage(Node& page) {
    // An empty cue name means that the page opens silently; `ClosePage` treats its own cue the
    // same way.
    if (!ui.options.pageOpenCue.empty()) ui.Play(ui.options.pageOpenCue);
    page.SetActive(true);
    // Started after the page is active, because its content is laid out only once it shows.
    ui.StartRoutine(ScrollToTop(Ref<ScrollView>(page.GetInChildren<ScrollView>(Search::All))));
}

void Panels::ClosePage(Node& page) {
    if (!ui.options.pageCloseCue.empty()) ui.Play(ui.options.pageCloseCue);
    page.SetActive(false);
}

Routine Panels::ScrollToTop(Ref<ScrollView> scroll) {
    if (!scroll) co_return;
    // Any leftover glide is stopped before the jump, or it would carry the content away from the
    // top again. This first jump keeps the old position from showing for a frame.
    scroll->StopMovement();
    scroll->ScrollToTop();
    // Its content is laid out only now.
    co_await NextFrame();
    // Asked again because the page may have been destroyed during the frame's wait.
    if (!scroll) co_return;
    scroll->StopMovement();
    scroll->ScrollToTop();
}

// Autoplay

void Panels::OpenAutoPlayPanel() {
    ui.Play("autoplay-open");
    if (isSettingsPanelOpen) CloseSettingsPanelImmediate();
    for (const Ref<Node>& panel : ui.autoPlayPanel) {
        // A closing slide still under way would hide the panel when it completes, so it is killed
        // before the panel is shown.
        Tweens::Kill(panel);
        panel->SetActive(true);
        panel->SetY(autoPlayHiddenY);
        Tweens::MoveY(*panel, 0, slideDuration).SetEase(Ease::OutCubic);
    }
}

void Panels::CloseAutoPlayPanel() {
    ui.Play("popup");
    for (const Ref<Node>& panel : ui.autoPlayPanel) {
        Tweens::Kill(panel);
        // The panel stays active until the slide has ended, or it would vanish before moving.
        Tweens::MoveY(*panel, autoPlayHiddenY, slideDuration).SetEase(Ease::InCubic).OnComplete([panel] {
            panel->SetActive(false);
        });
    }
}

void Panels::CloseAutoPlayPanelImmediate() {
    for (const Ref<Node>& panel : ui.autoPlayPanel) {
        // The slide is killed first, so it can't move the panel after its end state is set here.
        Tweens::Kill(panel);
        panel->SetScale(1);
        panel->SetY(autoPlayHiddenY);
        panel->SetActive(false);
    }
}

// Settings

void Panels::SetSettingsButtons(bool open) {
    // The flag changes at once, not when the fade ends, so a tap during the fade already does the
    // opposite.
    isSettingsPanelOpen = open;
    ui.settingsOpenButton.SetActive(!open);
    ui.settingsCloseButton.SetActive(open);
    ui.settingsBgCloseButton.SetActive(open);
}

void Panels::OpenSettingsPanel() {
    for (const Ref<Node>& panel : ui.autoPlayPanel)
        if (panel->IsActiveSelf()) CloseAutoPlayPanelImmediate();
    ui.Play("button");
    SetSettingsButtons(true);
    for (const Ref<Node>& panel : ui.settingsPanel) {
        // Also drops the end of an earlier closing fade, which would switch the panel off again
        // while it opens.
        Tweens::Kill(panel);
        panel->SetActive(true);
        Tweens::Fade(*panel, 1, fadeDuration);
    }
}

void Panels::CloseSettingsPanel() {
    ui.Play("button");
    SetSettingsButtons(false);
    for (const Ref<Node>& panel : ui.settingsPanel) {
        Tweens::Kill(panel);
        // Switched off only after the fade, so that the fade can be seen.
        Tweens::Fade(*panel, 0, fadeDuration).OnComplete([panel] { panel->SetActive(false); });
    }
}

void Panels::CloseSettingsPanelImmediate() {
    SetSettingsButtons(false);
    for (const Ref<Node>& panel : ui.settingsPanel) {
        Tweens::Kill(panel);
        // Left at 0, so the next opening fades in from nothing, as it does after a full closing
        // fade.
        SetGroupAlpha(*panel, 0);
        panel->SetActive(false);
    }
}

// Sound

void Panels::OpenSoundPanel() {
    ui.Play(ui.options.soundPanelOpenCue);
    Tweens::Kill(soundPanelRect);
    soundPanel->SetActive(true);
    PopIn(*soundPanelRect, soundPanelScale);
    // The volumes may have changed since the panel last showed, so the sliders are read afresh at
    // each opening.
    ShowLevels();
}

void Panels::CloseSoundPanel() {
    // A panel that is already closed plays no cue and starts no animation.
    if (!soundPanel->IsActiveSelf()) return;
    ui.Play("popup");
    Tweens::Kill(soundPanelRect);
    // The card swells for 0.1 seconds and shrinks for 0.2, so the backdrop stays up for about 0.3
    // seconds after the tap.
    Tweens::Sequence(&ui)
        .Append(Tweens::Scale(*soundPanelRect, ui.options.soundPanelCloseSwell, 0.1f))
        .Append(Tweens::Scale(*soundPanelRect, 0, 0.2f).SetEase(Ease::InBack))
        .OnComplete([this] {
            // The shrink ends at scale 0, so the card gets its standing size back before the
            // backdrop goes.
            soundPanelRect->SetScale(soundPanelScale);
            soundPanel->SetActive(false);
        });
}

} // namespace Kit::Classic
