/*
 * Adds an arcade game's settings sheet, text sheets and click sounds to what `GamePopups` brings.
 * The constructor hangs its listeners on the base's open, close and leave events and then builds
 * the settings, so popups opened later pass through `Opened`. `latest` carries the newest popup
 * from one event to the next: `Opened` and the close listener both write it, and it decides what
 * `oneAtATime` closes. The settings' switches act directly on the `GameAudio`.
 */
#include "kit/arcade/UIManager.h"

#include "kit/widgets/SoundToggles.h"

namespace Kit::Arcade {
namespace {

const auto info = Reflect<UIManager, GamePopups>("Kit.Arcade", "UIManager")
                      .Method("OpenQuitPopup", &UIManager::OpenQuitPopup)
                      .Method("CallOnExitFunction", &UIManager::CallOnExitFunction);

} // namespace

UIManager::UIManager(Node& holder, Session& link, GameAudio& sound, std::optional<Toggle::Slide> switchSlide)
    : GamePopups(holder, link, sound, {.cue = {}, .logsFocus = true}) {
    onOpened.Add(this, &UIManager::Opened);
    onClosed.Add(this, [this] {
        // With no popup open there is no last one to read, so `latest` becomes empty; otherwise it
        // falls back to the popup that now ends the list.
        latest = OpenPopups().empty() ? Ref<Node>() : OpenPopups().back();
        audio->Play("click");
    });
    onLeave.Add(this, [this] {
        audio->Play("click");
        // Once the exit is under way it cannot be declined.
        QuitPopup_Object->GetOrAdd<CanvasGroup>().interactable = false;
    });

    // Not yet on its node, so not through `AddSheet`.
    const Sheet settings = BuildSheet(holder, "Settings", "Settings", {.size = {760, 400}});
    // Set before `BuildSettings` runs, which reads it as the parent of its rows.
    SettingsPopup_Object = settings.node;
    settings.close->onClick.Add(this, [this] { ClosePopup(*SettingsPopup_Object); });
    BuildSettings(switchSlide);
    HearQuitButtons();
}

void UIManager::HearQuitButtons() {
    QuitPopup_Object->Find("Yes")->Require<Button>().onClick.Add(this,
                                                                 [] { Log::Info("quit event: pressed YES Button "); });
    // The flag is read at the press, so a game may set it after construction.
    QuitPopup_Object->Find("No")->Require<Button>().onClick.Add(this, [this] {
        if (logsQuitChoices) Log::Info("quit event: pressed NO Button ");
    });
}

void UIManager::BuildSettings(const std::optional<Toggle::Slide>& switchSlide) {
    const auto addSwitch = [&](const std::string& name, const std::string& icon, float y) -> Toggle& {
        Node& row = Panel(*SettingsPopup_Object, name + "Row",
                          {.at = {0, y}, .size = {660, 100}, .style = Well(*SettingsPopup_Object)});
        Icon(row, "Icon", {.anchor = Anchor::Left, .at = {28, 0}, .icon = icon});
        Toggle& toggle = Switch(row, name, {.at = {34, 0}, .size = {536, 90}, .text = name, .on = true});
        toggle.slide = switchSlide;
        return toggle;
    };
    SoundToggles toggles;
    // The rows are 100 high and their places 116 apart, which leaves 16 between them.
    toggles.music.Add(addSwitch("Music", "music", 10));
    toggles.effects.Add(addSwitch("Sound", "volume-2", -106));
    BindSoundToggles(toggles, {.onMusic = [this](bool on) { audio->SetMusicEnabled(on); },
                               .onEffects = [this](bool on) { audio->SetSfxEnabled(on); }});
}

void UIManager::Opened(const Ref<Node>& popup) {
    // `latest` names the new popup before the old one is closed below. A popup that is opened
    // again while it is the latest must not close itself, hence the test of `before` against
    // `popup`.
    const Ref<Node> before = std::exchange(latest, popup);
    // A notice that the game is over stays beneath any popup that comes after it, the quit question or a low balance,
    // for a player who closes that one: leaving is the only way on.
    const bool endsGame = before == DisconnectPopup_Object || before == ADPopup_Object;
    if (oneAtATime && before && before != popup && !endsGame) ClosePopup(*before);
    if (std::ranges::find(openAtTop, popup) != openAtTop.end())
        if (ScrollView* view = popup->GetInChildren<ScrollView>()) view->ScrollToTop();
    audio->Play("click");
}

Node& UIManager::AddTextSheet(std::string name, const std::string& title, const std::string& text, bool opensAtTop) {
    constexpr Vec2 largest{1240, 900};
    constexpr Vec2 margins{112, 200};
    Node& sheet = AddSheet(std::move(name), title, largest);
    // Measured at the width within the margins, 1240 - 112 = 1128, as wrapping decides the height.
    // A text 500 high gives a sheet of 700; from a text of 700 on, the sheet stays at 900.
    const float textHeight = BuildSheetText(sheet, text).PreferredSize(largest.x - margins.x).y;
    sheet.SetHeight(std::min(textHeight + margins.y, largest.y));
    if (opensAtTop) openAtTop.emplace_back(sheet);
    return sheet;
}

} // namespace Kit::Arcade
