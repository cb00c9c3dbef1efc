/*
 * Runs the panels that open over a slot's controls: autoplay, the settings menu, sound, and the
 * rules and guide pages. The constructor builds the pages and the optional sound panel, shuts
 * autoplay and the menu without animation, then binds the buttons. Opening autoplay or the menu
 * shuts the other at once, and opening a page shuts the menu. An animated close clears its open
 * flag as it starts but deactivates the panel only when its tween ends, so reopening autoplay or
 * the menu first kills that tween.
 */
#include "kit/slot_client/Panels.h"

#include "kit/popups/Dialog.h"

namespace Kit::Slot {
namespace {

constexpr float autoPlayHiddenY = -600;

// A null `hit` lies within nothing.
bool IsWithin(const Node* hit, const Node& area) { return hit && hit->IsInside(area); }

} // namespace

// `rules` and `guide` are declared before `options`, so they are built from the parameter
// `chosen`; the member does not exist yet at that point. Without a guide panel `guide` stays an
// empty `InfoPage`, which later code recognises by its unset `panel`.
Panels::Panels(Node& layer, const Hud& controls, GameAudio& levels, ControlSounds& controlSounds, OCController& layout,
               const InterfaceOptions& chosen)
    : rules(BuildInfoPage(layer, "RulesPanel", "PAYTABLE", layout, chosen.pagesOfDesignHeight)),
      guide(chosen.guidePanel ? BuildInfoPage(layer, "GuidePanel", "GUIDE", layout, chosen.pagesOfDesignHeight)
                              : InfoPage{}),
      hud(controls), options(chosen), audio(levels), sounds(controlSounds) {
    if (options.soundPanel) BuildSoundPanel(layer);
    CloseAutoPlayPanelImmediate();
    // This reaches the virtual `ResetMenu`, but during construction the version in `Panels` runs,
    // not a derived class's override.
    CloseSettingsPanelImmediate();

    for (const auto& [rounds, button] : hud.autoPlayButtons)
        button.OnClick(this, [this, rounds] {
            sounds->PlayAutoplayChoice();
            SelectAutoPlayRounds(rounds);
        });
    hud.autoPlayCloseButton.OnClick(this, [this] { CloseAutoPlayPanel(); });
    hud.settingsOpenButton.OnClick(this, [this] { OpenSettingsPanel(); });
    hud.settingsCloseButton.OnClick(this, [this] { CloseSettingsPanel(); });
    hud.settingsBgCloseButton.OnClick(this, [this] { CloseSettingsPanel(); });
    hud.soundPanelOpenButton.OnClick(this, [this] { OpenSoundPanel(); });
    hud.gameRulesOpenButton.OnClick(this, [this] { OpenRules(); });
    hud.guideOpenButton.OnClick(this, [this] { OpenPage(guide); });
    // The list holds copies of the pages and ends with the loop, so each handler captures its own
    // reference to the panel.
    for (const InfoPage& page : {rules, guide})
        if (page.panel)
            page.backButton->onClick.Add(this, [this, panel = page.panel] {
                sounds->PlayPageClose();
                panel->SetActive(false);
            });
}

// A press in a spared area ends the check for both panels. Otherwise autoplay and the menu are
// judged separately, and one press can close both.
void Panels::OnPressElsewhere(const Node* hit) {
    if (std::ranges::any_of(spared, [hit](const Ref<Node>& area) { return area && IsWithin(hit, *area); })) return;
    const auto isOpen = [](const Twin<Node>& panels) {
        return std::ranges::any_of(panels, [](const Ref<Node>& panel) { return panel && panel->IsActive(); });
    };
    if (isOpen(hud.autoPlayPanel) && !hud.SparesAutoPlayPanel(hit)) CloseAutoPlayPanel();
    // The menu's own background closes it by itself, and what opens from it leaves it open.
    const bool opensFromMenu = (soundPanel && IsWithin(hit, *soundPanel)) || IsWithin(hit, *rules.panel) ||
                               (guide.panel && IsWithin(hit, *guide.panel));
    // These buttons open or close the menu through their own clicks, so a press on one must not
    // close it here as well.
    const bool sparesMenu = hud.settingsPanel.Contains(hit) || hud.settingsOpenButton.Contains(hit) ||
                            hud.settingsCloseButton.Contains(hit) || hud.settingsBgCloseButton.Contains(hit) ||
                            opensFromMenu;
    // `settingsOpen` turns false as a close begins, so a menu that is still fading out is not
    // closed a second time. A close button must also be showing.
    const bool menuOpen = settingsOpen && std::ranges::any_of(hud.settingsCloseButton, [](const Ref<Button>& button) {
                              return button && button->GetNode().IsActive();
                          });
    if (menuOpen && !sparesMenu) CloseSettingsPanel();
}

SoundCard BuildSoundCard(Node& layer) {
    SoundCard sound;
    sound.panel = Backdrop(layer, "SoundPanel");
    sound.panel->SetActive(false);
    Node& card = Panel(*sound.panel, "Card", {.size = {640, 350}, .blocksInput = true});
    sound.card = card;
    Title(card, "Title", {.anchor = Anchor::Top, .at = {0, -24}, .size = {400, 64}, .text = "SOUND", .fontSize = 52});
    sound.close =
        RoundButton(card, "Close", {.anchor = Anchor::TopRight, .at = {-20, -20}, .size = {64, 64}, .icon = "x"});
    // Builds one row at height `y`: icon, caption and slider. `name` is both the caption's text
    // and the stem of the node names, such as "MusicIcon". The two rows stand 100 apart, at 6 and
    // -94.
    const auto level = [&](const std::string& name, const std::string& icon, float y) -> Slider& {
        Icon(card, name + "Icon", {.at = {-256, y}, .size = {44, 44}, .icon = icon});
        Text(card, name + "Caption",
             {.at = {-146, y},
              .size = {140, 44},
              .text = name,
              .fontSize = 30,
              .font = Font::Bold,
              .align = Align::Left});
        return SliderBar(card, name, {.at = {110, y}, .size = {340, 48}});
    };
    sound.music = level("Music", "music", 6);
    sound.effects = level("Effects", "volume-2", -94);
    return sound;
}

void AddSoundToggles(const Hud& hud, GameAudio& audio, const InterfaceSounds& sounds, int siblingIndex,
                     const std::string& effectsLine) {
    std::vector<Ref<Node>> lists;
    // Each call adds 172 to the panel's height (400 becomes 572), so calling this twice for the
    // same panels would grow them twice.
    for (const Ref<Node>& panel : hud.settingsPanel) {
        // Two rows of 70, each with 16 before it.
        panel->SetHeight(panel->Size().y + 2 * (70 + 16));
        lists.emplace_back((*panel)["Entries"]);
    }
    // The handlers outlive this call, so they capture this reference and copies of the cue and the
    // line rather than the parameters themselves.
    const Ref<GameAudio> sound = audio;
    BuildSoundToggles(lists, {.size = {324, 70},
                              .siblingIndex = siblingIndex,
                              .musicOn = audio.MusicEnabled(),
                              .effectsOn = audio.SfxEnabled(),
                              .click = [sound, cue = sounds.button] { sound->Play(cue); },
                              .onMusic = [sound](bool on) { sound->SetMusicEnabled(on); },
                              .onEffects =
                                  [sound, effectsLine](bool on) {
                                      if (!effectsLine.empty()) Log::Info("{}", effectsLine);
                                      sound->SetSfxEnabled(on);
                                  }});
}

void Panels::BuildSoundPanel(Node& layer) {
    const SoundCard sound = BuildSoundCard(layer);
    soundPanel = sound.panel;
    soundPanelRect = sound.card;
    sound.close->onClick.Add(this, &Panels::CloseSoundPanel);
    musicSlider = sound.music;
    sfxSlider = sound.effects;
    // `musicLevel` alone picks the mode. Unset, the sliders drive the audio volumes directly; set,
    // both sliders go to the game's own functions, and `soundLevel` may still be empty, which the
    // handler tests for.
    if (!options.musicLevel) {
        musicSlider->onValueChanged.Add(audio.Get(), &GameAudio::SetMusicVolume);
        sfxSlider->onValueChanged.Add(audio.Get(), &GameAudio::SetSfxVolume);
        return;
    }
    for (const auto& [slider, level] : {std::pair{musicSlider, options.musicLevel}, {sfxSlider, options.soundLevel}}) {
        // `OpenSoundPanel` does not refresh the sliders in this mode, so their starting place is
        // set here.
        slider->SetValueWithoutNotify(1);
        slider->onValueChanged.Add(this, [this, level](float value) {
            if (level) level(*audio, value);
        });
    }
}

void Panels::OpenAutoPlayPanel() {
    // With `autoPlayPanelOnce` a repeated call is ignored; without it the cue and the slide start
    // over.
    if (options.autoPlayPanelOnce && autoPlayOpen) return;
    autoPlayOpen = true;
    sounds->PlayAutoplayPanelOpen();
    CloseSettingsPanelImmediate();
    for (const Ref<Node>& panel : hud.autoPlayPanel) {
        // A close still sliding out would deactivate the panel at its end, so it is killed before
        // the panel is shown.
        Tweens::Kill(panel);
        panel->SetActive(true);
        ShowAutoPlayPanel(*panel);
    }
}

void Panels::CloseAutoPlayPanel() {
    if (options.autoPlayPanelOnce && !autoPlayOpen) return;
    autoPlayOpen = false;
    sounds->PlayAutoplayPanelClose();
    for (const Ref<Node>& panel : hud.autoPlayPanel) {
        Tweens::Kill(panel);
        HideAutoPlayPanel(*panel);
    }
}

// The panel rests at local y 0, and its hidden height is corrected by its parent's place: with the
// parent at y -200 it starts from -600 - (-200) = -400.
void Panels::ShowAutoPlayPanel(Node& panel) {
    // From under the bottom edge, wherever the panel stands open.
    panel.SetY(autoPlayHiddenY - panel.Parent()->Position().y);
    Tweens::MoveY(panel, 0, options.autoPlaySlideDuration).SetEase(options.autoPlaySlideEase.value_or(Ease::OutCubic));
}

// `CloseAutoPlayPanel` does not deactivate the panel itself, so an override has to do so when its
// own animation ends.
void Panels::HideAutoPlayPanel(Node& panel) {
    Tweens::MoveY(panel, autoPlayHiddenY - panel.Parent()->Position().y, options.autoPlaySlideDuration)
        .SetEase(options.autoPlaySlideEase.value_or(Ease::InCubic))
        .OnComplete([panel = Ref(panel)] { panel->SetActive(false); });
}

void Panels::SelectAutoPlayRounds(int rounds) {
    // Closes first, so listeners to `onAutoPlayChosen` already find autoplay marked shut.
    CloseAutoPlayPanel();
    onAutoPlayChosen.Raise(rounds);
}

void Panels::CloseAutoPlayPanelImmediate() {
    autoPlayOpen = false;
    hud.autoPlayPanel.SetActive(false);
}

void Panels::SetSettingsOpen(bool open) {
    settingsOpen = open;
    // Without this, the end of an earlier fade-out could deactivate a menu that has just been
    // reopened.
    for (const Ref<Node>& panel : hud.settingsPanel) Tweens::Kill(panel);
}

void Panels::ShowSettingsButtons(bool open) {
    hud.settingsOpenButton.SetActive(!open);
    hud.settingsCloseButton.SetActive(open);
    hud.settingsBgCloseButton.SetActive(open);
    // Both close buttons become interactable again whichever way the swap goes.
    hud.settingsCloseButton.SetInteractable(true);
    hud.settingsBgCloseButton.SetInteractable(true);
}

void Panels::OpenSettingsPanel() {
    // Read before autoplay is shut below, or it would always be false. A panel still sliding out
    // counts too, as it stays active until the end.
    const bool overAutoPlay =
        std::ranges::any_of(hud.autoPlayPanel, [](const Ref<Node>& panel) { return panel->IsActiveSelf(); });
    CloseAutoPlayPanelImmediate();
    sounds->PlayMenuOpen(overAutoPlay);
    SetSettingsOpen(true);
    ShowSettingsButtons(true);
    hud.settingsPanel.SetActive(true);
    for (const Ref<Node>& panel : hud.settingsPanel) ShowMenu(*panel);
}

void Panels::CloseSettingsPanel() {
    sounds->PlaySettingsClose();
    SetSettingsOpen(false);
    SwapMenuButtons();
    for (const Ref<Node>& panel : hud.settingsPanel) HideMenu(*panel);
}

void Panels::CloseSettingsPanelImmediate() {
    // Fades are killed before the alpha is reset, so none can change it afterwards.
    SetSettingsOpen(false);
    ShowSettingsButtons(false);
    for (const Ref<Node>& panel : hud.settingsPanel) ResetMenu(*panel);
    hud.settingsPanel.SetActive(false);
}

void Panels::ShowMenu(Node& panel) {
    // Without this option the alpha is left as it stands, so a menu reopened halfway through its
    // fade-out does not jump to clear first.
    if (options.settingsFadeFromClear) panel.Require<CanvasGroup>().alpha = 0;
    Tweens::Fade(panel, 1, options.settingsFade);
}

void Panels::HideMenu(Node& panel) {
    Tweens::Fade(panel, 0, options.settingsFade).OnComplete([panel = Ref(panel)] { panel->SetActive(false); });
}

// Leaves the alpha at 0, so after an immediate close the next `ShowMenu` starts from clear
// whatever `settingsFadeFromClear` says.
void Panels::ResetMenu(Node& panel) { panel.Require<CanvasGroup>().alpha = 0; }

void Panels::OpenSoundPanel() {
    if (!soundPanel) return;
    sounds->PlaySoundPanelOpen();
    soundPanel->SetActive(true);
    ShowSoundCard(*soundPanelRect);
    if (options.musicLevel) return;
    const bool levels = options.slidersShowLevels;
    // Set without notifying, because the change handlers would write the displayed value back as a
    // new volume.
    musicSlider->SetValueWithoutNotify(levels ? audio->MusicVolume() : audio->MusicTargetVolume());
    sfxSlider->SetValueWithoutNotify(levels ? audio->SfxVolume() : audio->SfxTargetVolume());
}

void Panels::CloseSoundPanel() {
    if (!soundPanel || !soundPanel->IsActiveSelf()) return;
    sounds->PlaySoundPanelClose();
    // The panel is hidden only when the returned tween completes, so an override must return one
    // that ends, or the backdrop keeps covering the controls.
    HideSoundCard(*soundPanelRect).OnComplete([this] { soundPanel->SetActive(false); });
}

void Panels::ShowSoundCard(Node& card) { PopIn(card, soundPanelRest); }

Tween Panels::HideSoundCard(Node& card) { return PopOut(card, options.soundPanelPeak); }

void Panels::OpenPage(const InfoPage& page) {
    CloseSettingsPanelImmediate();
    sounds->PlayPageOpen();
    ShowPage(page);
}

void Panels::ShowPage(const InfoPage& page) {
    page.panel->SetActive(true);
    if (!options.pagesRewind) return;
    // Any leftover glide is stopped first, or it could carry the content away from the top again.
    // Without `pagesRewind` the scroll position is not touched.
    page.scroll->StopMovement();
    page.scroll->Content().SetY(0);
}

// Counts any active direct child of this component's node, so a child that stays active would make
// this always true.
bool Panels::CoversControls() const {
    return std::ranges::any_of(GetNode().ChildrenView(), [](const auto& panel) { return panel->IsActiveSelf(); });
}

} // namespace Kit::Slot
