/*
 * Wires the cabinet's buttons, sliders and switches to the pieces of the interface, and decides
 * which popups may stand together and in what order. The constructor builds the popups; `Start`
 * then binds the controls and runs the intro. Clicks go through the bindings to the panels, bet
 * window, controls, bonus screen or slot controller, while session events open and close the link
 * popups. Popups pass through `TogglePopup`, and win popups are restacked whenever the layer
 * changes. `isExit`, once set, stops the quit and disconnection popups from changing.
 */
#include "kit/row_slot/UIManager.h"

#include "kit/row_slot/SlotController.h"
#include "kit/widgets/SoundToggles.h"

namespace Kit::Row {
namespace {

// Each string is the key a method is registered under, apart from its C++ name: a method can be
// renamed freely, but a changed key is lost to whoever looks it up.
const auto uiInfo = Reflect<UIManager, PlainPopups>("Kit.Row", "UIManager")
                        .Method("ClosePopup", &UIManager::ClosePopup)
                        .Method("OpenQuitPopup", &UIManager::OpenQuitPopup)
                        .Method("CallOnExitFunction", &UIManager::CallOnExitFunction)
                        .Method("OnFocusChanged", &UIManager::OnFocusChanged)
                        .Method("OnATClick", &UIManager::OnATClick);

} // namespace

// In the body the name `options` means the parameter, already moved from; read `this->options`
// there instead. The pieces (`wins`, `controls` and the rest) are built by then, as their
// initialisers run before the body.
UIManager::UIManager(Node& holder, const Cabinet& scene, const CabinetOptions& build, InterfaceOptions options)
    : PlainPopups(holder, {}), cabinet(scene), options(std::move(options)), session(scene.session), audio(scene.audio),
      hud(scene.hud) {
    BuildPopups(cabinet, build);
    BuildWinPopups(cabinet, build);
    // `UpdateWinnings` waits on this component and the win popup's close button skips it, so it
    // must exist before either can run.
    wins.popups = cabinet.NiceWinPopup->Add<TierPopups>(*cabinet.NiceWinPopup);
    QuitPopup = QuitPopup_Object;
    onRestacked.Add(this, [this] { StackWinPopups(); });
}

// `Initialisation` and `PlayintroAnimation` are virtual: called from the constructor, they would
// miss a game's overrides.
void UIManager::Start() {
    isAtOpen = isBetOpen = isMenuOpen = false;
    Initialisation();
    StartRoutine(info.InfoFadeLoop());
    StartRoutine(PlayintroAnimation());
}

// The handler is registered with this component as its owner, which is what lets
// `RebindPopupButton` take it off again. The click sounds before the action runs.
void UIManager::Bind(Button& button, std::function<void()> action, bool clicks) {
    button.onClick.Add(this, [this, clicks, action = std::move(action)] {
        if (clicks) Click();
        action();
    });
}

void UIManager::RebindPopupButton(Node& popup, std::string_view name, std::function<void()> action, bool clicks) {
    Button& button = *popup.Find(name)->Get<Button>();
    // Without this the button would run its earlier action as well as the new one.
    button.onClick.RemoveAll(this);
    Bind(button, std::move(action), clicks);
}

void UIManager::Initialisation() {
    const Cabinet& c = cabinet;
    // The spin button has a sound of its own, so it is bound without `Bind`, which would add the
    // common click.
    hud.SlotStart_Button->onClick.Add(this, [this] {
        audio->PlaySpinButtonAudio();
        controls.StartSpinning();
    });
    Bind(*hud.AutoSpin_Button, [this] { controls.StartAutoSpin(); });
    Bind(*c.RayCast_Button, [this] { panels.OnRayCastClick(); });
    Bind(*hud.AutoSpinStop_Button, [this] { controls.StoppingAutoSpin(); });
    c.Bet_Slider->onValueChanged.Add(this, [this](float value) { betWindow.OnBetChange(value); });
    c.Denom_Slider->onValueChanged.Add(this, [this](float value) { betWindow.OnDenomChange(value); });
    Bind(*c.Betplus_Button, [this] { betWindow.OnBetButton(true); });
    Bind(*c.Betminus_Button, [this] { betWindow.OnBetButton(false); });
    Bind(*c.Denomplus_Button, [this] { betWindow.OnDenomButton(true); });
    Bind(*c.Denomminus_Button, [this] { betWindow.OnDenomButton(false); });
    Bind(*c.Menu_Button, [this] { panels.OnMenuClick(); });
    MuteButtons(hud.Speaker(), this, [this](bool muted) {
        Click();
        ToggleSound(muted);
    });
    Bind(*c.BetSettings_Button, [this] { panels.OnBetClick(); });
    Bind(*c.Rules_Button, [this] { panels.OpenRulesPopup(); });
    Bind(*c.Settings_Button, [this] {
        controls.OpenSettingsPopup();
        // The settings open at 0 with nothing armed, also when the slider stood at 0 under a count chosen on the
        // panel: the figure shown is always the count that would run.
        cabinet.AutoSpin_Slider->SetValueWithoutNotify(0);
        controls.OnATSlide(0);
    });
    Bind(*c.CloseRules_Button, [this] { panels.CloseRulesPopup(); });
    Bind(*c.CloseAutoPopup_Button, [this] { controls.CloseSettingsPopup(); });
    c.AutoSpin_Slider->onValueChanged.Add(this, [this](float value) { controls.OnATSlide(value); });
    Bind(*c.AutoSpinPlus_Button, [this] { controls.ToggleAutoSpin(true); });
    Bind(*c.AutoSpinMinus_Button, [this] { controls.ToggleAutoSpin(false); });
    Bind(*hud.GameExit_Button, [this] { OpenQuitPopup(); });
    onButton.Add(this, [this] { Click(); });
    onLeave.Add(this, [this] { CallOnExitFunction(); });
    onClosed.Add(this, [this](const Ref<Node>&) { StackWinPopups(); });
    // Once the player has chosen to leave, staying closes nothing.
    RebindPopupButton(*QuitPopup_Object, "No", [this] { CloseQuitPopup(); });
    // Raises the flag for the slot controller and hides the button, so one spin takes one press.
    hud.StopSpin_Button->onClick.Add(this, [this] {
        slotManager->StopSpinToggle = true;
        hud.StopSpin_Button->GetNode().SetActive(false);
        Click();
    });
    for (const Ref<Button>& turbo : {hud.TurboON_Button, hud.TurboOFF_Button})
        turbo->onClick.Add(this, [this] { controls.TurboToggle(); });
    // The skip ends the wait in `UpdateWinnings`, and the popup closes here without waiting for
    // that routine to wake. The routine then closes it a second time, which changes nothing for
    // nodes already hidden.
    c.NiceWinPopupCloseBtn->onClick.Add(this, [this] {
        wins.popups->Skip();
        ToggleWinPopup(false, 0, 0);
    });
    Bind(*c.AutoCount_Buttons[0], [this] {
        panels.OnATClick();
        controls.OnATSlide(0);
    });
    // Button 0 is bound above to a count of zero, so button `index` takes `counts[index - 1]`:
    // button 1 gives 10 spins and button 4 gives 100. A cabinet with fewer buttons binds those it
    // has.
    const std::array<int, 4> counts{10, 25, 50, 100};
    for (int index = 1; index < 5 && index < int(c.AutoCount_Buttons.size()); index++)
        Bind(*c.AutoCount_Buttons[index], [this, spins = counts[index - 1]] {
            controls.ChangeAutoView(spins);
            panels.OnATClick();
        });
    Bind(*c.RightBtn, [this] { panels.NextPopup(); }, false);
    Bind(*c.LeftBtn, [this] { panels.PreviousPopup(); }, false);
    Bind(*hud.TotalBetMinus_Button, [this] { slotManager->ChangeBet(false); });
    Bind(*hud.TotalBetPlus_Button, [this] { slotManager->ChangeBet(true); });
    Bind(*c.BetMaxbet, [this] { slotManager->MaxBet(); });
    Bind(*c.TakeOut, [this] { bonus.OnTakeoutClicked(); }, false);
    Bind(*c.Tryagain, [this] { bonus.OnTryagainClicked(); }, false);
    Bind(*c.SoundSettingButton, [this] { OpenSoundPanel(); });
    Bind(*c.CloseSoundButton, [this] { CloseSoundPanel(); });
    // Both switches differ only in their nodes and in the member function told of the new state,
    // so that function is passed as a pointer and called through `ui`.
    const auto soundSwitch = [ui = Ref<UIManager>(*this)](Button& button, Ref<Node> on, Ref<Node> off,
                                                          void (UIManager::*toggle)(bool)) {
        SoundSwitch::Build(OnOffLook(button, std::move(on), std::move(off)),
                           {.click = [ui] { ui->Click(); }, .tell = [ui, toggle](bool isOn) { (*ui.*toggle)(isOn); }});
    };
    soundSwitch(*c.SoundButton, c.SoundON, c.SoundOFF, &UIManager::ToggleSoundSetting);
    soundSwitch(*c.MusicButton, c.MusicON, c.MusicOFF, &UIManager::ToggleMusicSetting);

    session->onUnsteady.Add(this, [this](int, int) { ReconnectionPopup(); });
    session->onSteady.Add(this, [this] { CheckAndClosePopups(); });
    // The reconnection popup is closed by hand because system popups do not make each other give
    // way in `TogglePopup`.
    session->onLost.Add(this, [this](LinkLoss) {
        if (ReconnectPopup_Object->IsActiveSelf()) TogglePopup(*ReconnectPopup_Object, false);
        // No answer will settle the stake any more: the balance behind the popup is the last that the server gave.
        wins.SettleShownStake();
        DisconnectionPopup();
    });
    bonus.BonusButtonToggle(false);
    controls.ShowTurbo();
}

Routine UIManager::PlayintroAnimation() {
    controls.ToggleButtonGrp(false);
    co_await Wait(4.5);
    controls.ToggleButtonGrp(true);
}

// Sound

void UIManager::ToggleSound(bool isActive) {
    // Here true means muted, so the speaker icon gets the opposite. The two panel switches below
    // take true as audible and negate it for the audio controller instead.
    hud.ShowSound(!isActive);
    audio->ToggleMute(isActive, "all");
}

// One switch covers two audio channels, the win sounds and the buttons; the music switch has "bg"
// to itself.
void UIManager::ToggleSoundSetting(bool on) {
    audio->ToggleMute(!on, "wl");
    audio->ToggleMute(!on, "button");
}

void UIManager::ToggleMusicSetting(bool on) { audio->ToggleMute(!on, "bg"); }

void UIManager::OpenSoundPanel() {
    // `OnMenuClick` is called only while the menu is open, as the same call serves the menu button
    // itself.
    if (options.popupsCloseMenu && isMenuOpen) panels.OnMenuClick();
    TogglePopup(*cabinet.SoundPanel, true);
}

void UIManager::CloseSoundPanel() { TogglePopup(*cabinet.SoundPanel, false); }

// Rules

void UIManager::PopulateSymbolsPayout(const Json& paylines) {
    // A cabinet may lack some of these labels; an empty one is passed over.
    const std::array<std::pair<std::string_view, Ref<Label>>, 3> labels{
        {{"REDRESPIN", cabinet.RedSpin_Text},
         {"ZERORESPIN", cabinet.ZeroSpin_Text},
         {"REELACTIVATION", cabinet.ReelActivation_Text}}};
    for (const Json& symbol : paylines["symbols"].Items())
        for (const auto& [name, label] : labels)
            if (label && EqualsIgnoreCase(symbol["name"].AsString(), name)) {
                // A server's text shows as it is written.
                label->SetMarkup(false);
                label->SetText(symbol["description"].AsString());
            }
}

// The popup layer

bool UIManager::IsSystemPopup(const Node& popup) const {
    // Compared by address: it asks whether this is the very node, not one like it.
    return &popup == DisconnectPopup_Object.Get() || &popup == ReconnectPopup_Object.Get() ||
           &popup == QuitPopup_Object.Get();
}

// Opening a popup first closes those that must give way: the quit popup opened over the rules
// closes the rules. The low-balance popup yields to system popups but not the reverse. The same
// sweep runs when `isActive` is false, so closing a system popup also closes any of the listed
// sheets still open.
void UIManager::TogglePopup(Node& popup, bool isActive) {
    std::vector<Ref<Node>> giveWay;
    if (&popup == LBPopup_Object.Get()) giveWay = {cabinet.RulesPopup, cabinet.AutoSpinPopup, cabinet.SoundPanel};
    else if (IsSystemPopup(popup))
        giveWay = {cabinet.RulesPopup, cabinet.AutoSpinPopup, LBPopup_Object, cabinet.SoundPanel};
    // The base class must be named: this class's own `ClosePopup` hides it and acts on the quit
    // popup alone.
    for (const Ref<Node>& other : giveWay)
        if (other->IsActiveSelf()) PlainPopups::ClosePopup(*other);
    if (isActive) OpenPopup(popup);
    else PlainPopups::ClosePopup(popup);
}

// Raises the win popups, then lifts the open system, low-balance and `ADPopup_Object` popups above
// them again. The backdrop moves before each one, so among siblings with A and B open the order
// ends win popups, A, backdrop, B. It does nothing while the win container is inactive, so
// activate that first.
void UIManager::StackWinPopups() {
    Node& wins = *cabinet.NiceWinPopup;
    if (!wins.IsActiveSelf()) return;
    wins.SetAsLastSibling();
    for (const Ref<Node>& popup : OpenPopups())
        if (IsSystemPopup(*popup) || popup == LBPopup_Object || popup == ADPopup_Object) {
            Holder()["Backdrop"].SetAsLastSibling();
            popup->SetAsLastSibling();
        }
}

void UIManager::OpenQuitPopup() {
    if (!isExit && QuitPopup) TogglePopup(*QuitPopup, true);
}

void UIManager::CloseQuitPopup() {
    if (!isExit && QuitPopup) TogglePopup(*QuitPopup, false);
}

void UIManager::ClosePopup(Node& popup) {
    if (&popup == QuitPopup.Get()) CloseQuitPopup();
}

// The exchange lets the first call through and turns later ones away, so the socket is closed once
// however often leaving is asked for.
void UIManager::CallOnExitFunction() {
    if (std::exchange(isExit, true)) return;
    slotManager->CallCloseSocket();
}

// Leaving closes the socket, and a loss reported after that must not raise a popup over the exit.
void UIManager::DisconnectionPopup() {
    if (!isExit) TogglePopup(*DisconnectPopup_Object, true);
}

void UIManager::CheckAndClosePopups() {
    if (ReconnectPopup_Object->IsActiveSelf()) TogglePopup(*ReconnectPopup_Object, false);
    if (DisconnectPopup_Object->IsActiveSelf()) TogglePopup(*DisconnectPopup_Object, false);
}

// Focus and the message line

void UIManager::OnApplicationFocus(bool focused) {
    // Focus and pause arrive separately, so each handler stores its own half and combines both. A
    // return from pause without focus still reports "0", as does focus gained while paused.
    nativeFocused = focused;
    OnFocusChanged(focused && !nativePaused ? "1" : "0");
}

void UIManager::OnApplicationPause(bool paused) {
    nativePaused = paused;
    OnFocusChanged(!nativeFocused || paused ? "0" : "1");
}

// Takes text because it is also registered for calls by name; anything other than "1" counts as
// unfocused.
void UIManager::OnFocusChanged(std::string value) {
    const bool focused = value == "1";
    Log::Info("[UIManager] Focus changed: {} (focused: {})", value, focused);
    audio->SetMuteAll(!focused);
    session->HandleFocusChange(focused);
}

void UIManager::UpdateMessageText(const std::string& text) { cabinet.Message_Text->SetText(text); }

// The lock

void UIManager::PlayLockedAnimation(bool isLocking) {
    // `isLocking` reaches only the log here; the node, animation and sound are the same for either
    // value.
    Log::Info("[UIManager] Lock animation (locking: {})", isLocking);
    cabinet.Locked->SetActive(true);
    cabinet.lockedAnimation->StopAnimation();
    cabinet.lockedAnimation->StartAnimation();
    audio->PlayWLAudio("locked");
}

} // namespace Kit::Row
