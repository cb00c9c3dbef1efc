// What opens from a classic slot's controls: autoplay, settings, sound, the paytable and the guide.

#include "kit/classic_slot/Interface.h"

#include "kit/popups/Dialog.h"
#include "kit/slot_client/JackpotPlates.h"
#include "kit/widgets/GroupAlpha.h"

namespace Kit::Classic {
namespace {

// Opens and closes what lies over a classic slot's reels, and floats the portrait layout's jackpot
// plates. The rules, guide and sound panels are built once for both layouts, while autoplay and
// settings have a copy in each, so their methods go through both copies. Autoplay and settings
// shut each other as they open. Each opening or closing first ends the panel's running tween, so
// that an earlier slide or fade cannot finish later and undo it. The orientation's reports drive
// the float.
constexpr float slideDuration = 0.35f;
// Has to equal the height at which BuildControls places the panel.
constexpr float autoPlayHiddenY = -600;
constexpr float fadeDuration = 0.35f;
/// The sound panel stands a little larger than it is drawn.
constexpr float soundPanelScale = 1.4f;

} // namespace

void Interface::BuildPanels(Node& stage, OCController& ocController) {
    gameRulesPanel = BuildPage(stage, ocController, "RulesPanel", "PAYTABLE", rulesContent);
    guidePanel = BuildPage(stage, ocController, "GuidePanel", "GUIDE", guideContent);

    soundPanel = Backdrop(stage, "SoundPanel");
    Node& card = Panel(*soundPanel, "Card", {.size = {470, 250}, .blocksInput = true});
    soundPanelRect = card;
    card.SetScale(soundPanelScale);
    Title(card, "Title", {.anchor = Anchor::Top, .at = {0, -16}, .size = {300, 48}, .text = "SOUND", .fontSize = 38});
    RoundButton(card, "Close", {.anchor = Anchor::TopRight, .at = {-14, -14}, .size = {48, 48}, .icon = "x"})
        .onClick.Add(this, &Interface::CloseSoundPanel);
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
    // The sliders are wired straight to the audio, so a drag is heard at once. OpenSoundPanel
    // fills them in without setting off these calls.
    musicSlider->onValueChanged.Add(audio.Get(), &GameAudio::SetMusicVolume);
    sfxSlider->onValueChanged.Add(audio.Get(), &GameAudio::SetSfxVolume);
}

// Hands back the page and, through the last parameter, the node that its entries go into, so that
// a game can fill the page without knowing how it is built.
Node& Interface::BuildPage(Node& stage, OCController& ocController, const std::string& name, const std::string& title,
                           Ref<Node>& content) {
    const Gradient surface = ThemeOf(stage).panel.fill;
    Node& page =
        Panel(stage, name,
              {.anchor = Anchor::Fill, .fill = Gradient::Vertical(surface.from, surface.to), .blocksInput = true});
    Title(page, "Title", {.anchor = Anchor::Top, .at = {0, -26}, .size = {700, 90}, .text = title, .fontSize = 72});
    RoundButton(page, "Back", {.anchor = Anchor::TopRight, .at = {-36, -24}, .size = {96, 96}, .icon = "x"})
        .onClick.Add(this, [this, &page] { ClosePage(page); });
    ScrollView& scroll = ScrollList(
        page, "Scroll", {.anchor = Anchor::Upright, .size = {1500, -140}, .spacing = 20, .padding = {20, 20, 20, 60}});
    // The list is 140 shorter than the page and sits 70 lower, which leaves all of the 140 free at
    // the top. The title ends at 26 + 90 = 116 and the close button at 24 + 96 = 120, so both stay
    // clear of it. Only the width differs between the layouts.
    ocController.Arrange(scroll.GetNode(), {.at = {0, -70}, .size = Vec2(1500, -140)},
                         {.at = {0, -70}, .size = Vec2(1000, -140)});
    content = scroll.Content();
    return page;
}

void Interface::OpenPage(Node& page) {
    if (!options.pageOpenCue.empty()) Play(options.pageOpenCue);
    page.SetActive(true);
    StartRoutine(ScrollToTop(Ref<ScrollView>(page.GetInChildren<ScrollView>(Search::All))));
}

void Interface::ClosePage(Node& page) {
    if (!options.pageCloseCue.empty()) Play(options.pageCloseCue);
    page.SetActive(false);
}

// Scrolls twice: at once, so that the old position does not show, and a frame later, when the
// content has its real height. The page may be gone by then, so the reference is tested again
// after the wait.
Routine Interface::ScrollToTop(Ref<ScrollView> scroll) {
    if (!scroll) co_return;
    scroll->StopMovement();
    scroll->ScrollToTop();
    // Its content is laid out only now.
    co_await NextFrame();
    if (!scroll) co_return;
    scroll->StopMovement();
    scroll->ScrollToTop();
}

// Autoplay

void Interface::OpenAutoPlayPanel() {
    Play("autoplay-open");
    if (isSettingsPanelOpen) CloseSettingsPanelImmediate();
    for (const Ref<Node>& panel : autoPlayPanel) {
        Tweens::Kill(panel);
        panel->SetActive(true);
        // Starts from the bottom even when the panel was caught halfway through closing.
        panel->SetY(autoPlayHiddenY);
        Tweens::MoveY(*panel, 0, slideDuration).SetEase(Ease::OutCubic);
    }
}

void Interface::CloseAutoPlayPanel() {
    Play("popup");
    for (const Ref<Node>& panel : autoPlayPanel) {
        Tweens::Kill(panel);
        // The panel stays active until it has slid out. The callback keeps its own copy of the
        // reference, as the loop's variable is gone by then.
        Tweens::MoveY(*panel, autoPlayHiddenY, slideDuration).SetEase(Ease::InCubic).OnComplete([panel] {
            panel->SetActive(false);
        });
    }
}

void Interface::CloseAutoPlayPanelImmediate() {
    for (const Ref<Node>& panel : autoPlayPanel) {
        Tweens::Kill(panel);
        panel->SetScale(1);
        panel->SetY(autoPlayHiddenY);
        panel->SetActive(false);
    }
}

// Settings

void Interface::SetSettingsButtons(bool open) {
    // The flag changes at the press, not at the end of the fade: for the 0.35 seconds of a closing
    // fade the list is still active but already counts as closed.
    isSettingsPanelOpen = open;
    settingsOpenButton.SetActive(!open);
    settingsCloseButton.SetActive(open);
    settingsBgCloseButton.SetActive(open);
}

void Interface::OpenSettingsPanel() {
    for (const Ref<Node>& panel : autoPlayPanel)
        if (panel->IsActiveSelf()) CloseAutoPlayPanelImmediate();
    Play("button");
    SetSettingsButtons(true);
    for (const Ref<Node>& panel : settingsPanel) {
        Tweens::Kill(panel);
        panel->SetActive(true);
        // Fades from the alpha that is there, so reopening during a closing fade goes on without a
        // jump.
        Tweens::Fade(*panel, 1, fadeDuration);
    }
}

void Interface::CloseSettingsPanel() {
    Play("button");
    SetSettingsButtons(false);
    for (const Ref<Node>& panel : settingsPanel) {
        Tweens::Kill(panel);
        Tweens::Fade(*panel, 0, fadeDuration).OnComplete([panel] { panel->SetActive(false); });
    }
}

void Interface::CloseSettingsPanelImmediate() {
    SetSettingsButtons(false);
    for (const Ref<Node>& panel : settingsPanel) {
        Tweens::Kill(panel);
        // The alpha has to be cleared along with the node, or the next opening would find the list
        // fully visible and show no fade.
        SetGroupAlpha(*panel, 0);
        panel->SetActive(false);
    }
}

// Sound

void Interface::OpenSoundPanel() {
    Play(options.soundPanelOpenCue);
    Tweens::Kill(soundPanelRect);
    soundPanel->SetActive(true);
    PopIn(*soundPanelRect, soundPanelScale);
    // Set without notice, so that showing the levels does not write them back to the audio as if
    // the player had moved the sliders.
    musicSlider->SetValueWithoutNotify(audio->MusicTargetVolume());
    sfxSlider->SetValueWithoutNotify(audio->SfxTargetVolume());
}

void Interface::CloseSoundPanel() {
    if (!soundPanel->IsActiveSelf()) return;
    Play("popup");
    Tweens::Kill(soundPanelRect);
    // With the defaults the card swells from 1.4 to 1.5 in 0.1 seconds and then shrinks to nothing
    // in 0.2. Its scale is put back to 1.4 at the end, so that it does not stay at zero while
    // hidden.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(*soundPanelRect, options.soundPanelCloseSwell, 0.1f))
        .Append(Tweens::Scale(*soundPanelRect, 0, 0.2f).SetEase(Ease::InBack))
        .OnComplete([this] {
            soundPanelRect->SetScale(soundPanelScale);
            soundPanel->SetActive(false);
        });
}

// The portrait layout's jackpots float, one after the other.

void Interface::FollowOrientation(OrientationChange& changes) {
    orientation = changes;
    changes.OnOrientationChanged.Add(this, [this](OrientationMode mode, int, int) { ApplyJackpotFloat(mode); });
}

// A window taller than wide that still has the landscape layout is where the first two rules part:
// WhilePortrait keeps the plates at rest there, AnewAtEveryTallSize floats them. Under Always a
// turn or a new size changes nothing.
void Interface::ApplyJackpotFloat(OrientationMode mode) {
    switch (options.jackpotFloatRule) {
    case JackpotFloatRule::WhilePortrait:
        // A running float goes on through every later size of the portrait window.
        if (const bool portrait = mode == OrientationMode::MobilePortrait; portrait != jackpotsFloating)
            LevitateJackpots(portrait);
        return;
    case JackpotFloatRule::AnewAtEveryTallSize: return LevitateJackpots(mode != OrientationMode::Landscape);
    case JackpotFloatRule::Always: return;
    }
}

void Interface::LevitateJackpots(bool on) {
    // Every call starts clean: the old tweens are ended and each plate goes back to 0, so floats
    // never pile up. The delay follows the plate's index: at 0.15 the third plate starts after 0.3
    // seconds, also when one before it is missing.
    jackpotsFloating = on;
    for (const Tween& tween : std::exchange(jackpotTweens, {})) tween.Kill();
    for (std::size_t index = 0; index < portraitJackpots.size(); ++index) {
        const Ref<Node>& plate = portraitJackpots[index];
        if (!plate) continue;
        plate->SetY(0);
        if (on)
            jackpotTweens.push_back(
                Slot::FloatPlate(*plate, 0, options.jackpotFloatStagger * float(index), options.jackpotFloat));
    }
}

} // namespace Kit::Classic
