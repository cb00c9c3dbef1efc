#include "kit/row_slot/UIManager.h"

#include "engine/base/Multiples.h"
#include "kit/row_slot/SlotController.h"
#include "kit/widgets/SoundToggles.h"

namespace Kit::Row {
namespace {

const auto uiInfo = Reflect<UIManager, PlainPopups>("Kit.Row", "UIManager")
                        .Method("ClosePopup", &UIManager::ClosePopup)
                        .Method("OpenQuitPopup", &UIManager::OpenQuitPopup)
                        .Method("CallOnExitFunction", &UIManager::CallOnExitFunction)
                        .Method("OnFocusChanged", &UIManager::OnFocusChanged)
                        .Method("OnATClick", &UIManager::OnATClick);

struct TierTiming {
    float startWait, scaleUp, shown, scaleDown;
};
constexpr std::array<TierTiming, 5> tierTimings{{
    {0.5f, 0.3f, 1.5f, 0.2f},
    {2.5f, 0.5f, 2, 0.2f},
    {0.5f, 0.3f, 1.7f, 0.2f},
    {0.5f, 0.3f, 2, 0.2f},
    {0.5f, 0.3f, 2, 0.2f},
}};

std::string TwoDecimals(double value) { return fmt::format("{:.2f}", value); }

} // namespace

UIManager::UIManager(Node& holder, const Cabinet& scene, const CabinetOptions& build, InterfaceOptions options)
    : PlainPopups(holder, {}), cabinet(scene), options(std::move(options)), session(scene.session), audio(scene.audio),
      hud(scene.hud) {
    BuildPopups(cabinet, build);
    BuildWinPopups(cabinet, build);
    QuitPopup = QuitPopup_Object;
    onRestacked.Add(this, [this] { StackWinPopups(); });
}

void UIManager::Start() {
    isAtOpen = isBetOpen = isMenuOpen = false;
    Initialisation();
    StartRoutine(InfoFadeLoop());
    StartRoutine(PlayintroAnimation());
}

void UIManager::Bind(Button& button, std::function<void()> action, bool clicks) {
    button.onClick.Add(this, [this, clicks, action = std::move(action)] {
        if (clicks) Click();
        action();
    });
}

void UIManager::RebindPopupButton(Node& popup, std::string_view name, std::function<void()> action, bool clicks) {
    Button& button = *popup.Find(name)->Get<Button>();
    button.onClick.RemoveAll(this);
    Bind(button, std::move(action), clicks);
}

void UIManager::Initialisation() {
    const Cabinet& c = cabinet;
    hud.SlotStart_Button->onClick.Add(this, [this] {
        audio->PlaySpinButtonAudio();
        StartSpinning();
    });
    Bind(*hud.AutoSpin_Button, [this] { StartAutoSpin(); });
    Bind(*c.RayCast_Button, [this] { OnRayCastClick(); });
    Bind(*hud.AutoSpinStop_Button, [this] { StoppingAutoSpin(); });
    c.Bet_Slider->onValueChanged.Add(this, [this](float value) { OnBetChange(value); });
    c.Denom_Slider->onValueChanged.Add(this, [this](float value) { OnDenomChange(value); });
    Bind(*c.Betplus_Button, [this] { OnBetButton(true); });
    Bind(*c.Betminus_Button, [this] { OnBetButton(false); });
    Bind(*c.Denomplus_Button, [this] { OnDenomButton(true); });
    Bind(*c.Denomminus_Button, [this] { OnDenomButton(false); });
    Bind(*c.Menu_Button, [this] { OnMenuClick(); });
    Bind(*hud.SoundOFF_Button, [this] { ToggleSound(false); });
    Bind(*hud.SoundON_Button, [this] { ToggleSound(true); });
    Bind(*c.BetSettings_Button, [this] { OnBetClick(); });
    Bind(*c.Rules_Button, [this] { OpenRulesPopup(); });
    Bind(*c.Settings_Button, [this] {
        OpenSettingsPopup();
        // The settings open at 0 with nothing armed, also when the slider stood at 0 under a count chosen on the
        // panel: the figure shown is always the count that would run.
        cabinet.AutoSpin_Slider->SetValueWithoutNotify(0);
        OnATSlide(0);
    });
    Bind(*c.CloseRules_Button, [this] { CloseRulesPopup(); });
    Bind(*c.CloseAutoPopup_Button, [this] { CloseSettingsPopup(); });
    c.AutoSpin_Slider->onValueChanged.Add(this, [this](float value) { OnATSlide(value); });
    Bind(*c.AutoSpinPlus_Button, [this] { ToggleAutoSpin(true); });
    Bind(*c.AutoSpinMinus_Button, [this] { ToggleAutoSpin(false); });
    Bind(*hud.GameExit_Button, [this] { OpenQuitPopup(); });
    onButton.Add(this, [this] { Click(); });
    onLeave.Add(this, [this] { CallOnExitFunction(); });
    onClosed.Add(this, [this](const Ref<Node>&) { StackWinPopups(); });
    // Once the player has chosen to leave, staying closes nothing.
    RebindPopupButton(*QuitPopup_Object, "No", [this] { CloseQuitPopup(); });
    hud.StopSpin_Button->onClick.Add(this, [this] {
        slotManager->StopSpinToggle = true;
        hud.StopSpin_Button->GetNode().SetActive(false);
        Click();
    });
    for (const Ref<Button>& turbo : {hud.TurboON_Button, hud.TurboOFF_Button})
        turbo->onClick.Add(this, [this] { TurboToggle(); });
    c.NiceWinPopupCloseBtn->onClick.Add(this, [this] {
        SkipWin = true;
        ToggleWinPopup(false, 0, 0);
    });
    Bind(*c.AutoCount_Buttons[0], [this] {
        OnATClick();
        OnATSlide(0);
    });
    const std::array<int, 4> counts{10, 25, 50, 100};
    for (int index = 1; index < 5 && index < int(c.AutoCount_Buttons.size()); index++)
        Bind(*c.AutoCount_Buttons[index], [this, spins = counts[index - 1]] {
            ChangeAutoView(spins);
            OnATClick();
        });
    Bind(*c.RightBtn, [this] { NextPopup(); }, false);
    Bind(*c.LeftBtn, [this] { PreviousPopup(); }, false);
    Bind(*hud.TotalBetMinus_Button, [this] { slotManager->ChangeBet(false); });
    Bind(*hud.TotalBetPlus_Button, [this] { slotManager->ChangeBet(true); });
    Bind(*c.BetMaxbet, [this] { slotManager->MaxBet(); });
    Bind(*c.TakeOut, [this] { OnTakeoutClicked(); }, false);
    Bind(*c.Tryagain, [this] { OnTryagainClicked(); }, false);
    Bind(*c.SoundSettingButton, [this] { OpenSoundPanel(); });
    Bind(*c.CloseSoundButton, [this] { CloseSoundPanel(); });
    const auto soundSwitch = [ui = Ref<UIManager>(*this)](Button& button, Ref<Node> on, Ref<Node> off,
                                                          void (UIManager::*toggle)(bool)) {
        SoundSwitch::Build({button,
                            [on, off](bool isOn) {
                                on->SetActive(isOn);
                                off->SetActive(!isOn);
                            }},
                           {.click = [ui] { ui->Click(); }, .tell = [ui, toggle](bool isOn) { (*ui.*toggle)(isOn); }});
    };
    soundSwitch(*c.SoundButton, c.SoundON, c.SoundOFF, &UIManager::ToggleSoundSetting);
    soundSwitch(*c.MusicButton, c.MusicON, c.MusicOFF, &UIManager::ToggleMusicSetting);

    session->onUnsteady.Add(this, [this](int, int) { ReconnectionPopup(); });
    session->onSteady.Add(this, [this] { CheckAndClosePopups(); });
    session->onLost.Add(this, [this](LinkLoss) {
        if (ReconnectPopup_Object->IsActiveSelf()) TogglePopup(*ReconnectPopup_Object, false);
        // No answer will settle the stake any more: the balance behind the popup is the last that the server gave.
        if (isStakeShown) UpdateBalance(session->ServerBalance());
        DisconnectionPopup();
    });
    BonusButtonToggle(false);
    ShowTurbo();
}

Routine UIManager::PlayintroAnimation() {
    ToggleButtonGrp(false);
    co_await Wait(4.5);
    ToggleButtonGrp(true);
}

// Controls

void UIManager::StartSpinning() {
    if (isAtOpen) OnATClick();
    if (isBetOpen) OnBetClick();
    if (isMenuOpen) OnMenuClick();
    ToggleButtonGrp(false);
    hud.AutoSpin_Button->SetInteractable(false);
    slotManager->StartSpin();
}

void UIManager::ShowTurbo() { hud.ShowTurbo(slotManager && slotManager->IsTurboOn); }

void UIManager::TurboToggle() {
    Click();
    slotManager->IsTurboOn = !slotManager->IsTurboOn;
    ShowTurbo();
}

void UIManager::ToggleButtonGrp(bool isActive) {
    // The controls behind the disconnection popup stay off: nothing more can be played there.
    isActive = isActive && !session->IsLost();
    for (const Ref<Button>& button : {hud.SlotStart_Button, cabinet.BetMaxbet, hud.TotalBetMinus_Button,
                                      hud.TotalBetPlus_Button, cabinet.Settings_Button, cabinet.BetSettings_Button})
        button->SetInteractable(isActive);
    hud.AutoSpin_Button->SetInteractable(isActive && !(slotManager && slotManager->IsAutoSpin));
}

// The three panels

void UIManager::SlidePanel(Node& panel, bool isX, float to, std::function<void()> done) {
    Tweens::Kill(panel);
    Tween slide = isX ? Tweens::MoveX(panel, to, 0.5f) : Tweens::MoveY(panel, to, 0.5f);
    slide.SetEase(Ease::OutQuad).OnComplete(std::move(done));
}

void UIManager::OnATClick() {
    hud.AutoSpin_Button->SetInteractable(false);
    const auto settle = [this] { hud.AutoSpin_Button->SetInteractable(!slotManager->IsSpinning); };
    if (isAtOpen) {
        cabinet.RayCast_Object->SetActive(false);
        Tweens::Rotate(*cabinet.AT_ImageTransform, 0, 0.5f);
        SlidePanel(*cabinet.AT_Transform, true, 940, [this, settle] {
            cabinet.AT_Object->SetActive(false);
            settle();
        });
        isAtOpen = false;
        return;
    }
    Tweens::Rotate(*cabinet.AT_ImageTransform, 180, 0.5f);
    cabinet.AT_Object->SetActive(true);
    if (isBetOpen) OnBetClick();
    if (isMenuOpen) OnMenuClick();
    cabinet.RayCast_Object->SetActive(true);
    SlidePanel(*cabinet.AT_Transform, true, 0, settle);
    isAtOpen = true;
}

void UIManager::OnBetClick() {
    if (isBetOpen) {
        cabinet.RayCast_Object->SetActive(false);
        cabinet.BetPanel_Object->SetActive(false);
        isBetOpen = false;
        return;
    }
    cabinet.BetPanel_Object->SetActive(true);
    if (isAtOpen) OnATClick();
    if (isMenuOpen) OnMenuClick();
    isBetOpen = true;
    cabinet.RayCast_Object->SetActive(true);
}

void UIManager::OnMenuClick() {
    if (isMenuOpen) {
        cabinet.RayCast_Object->SetActive(false);
        SlidePanel(*cabinet.MenuButtons_Rect, false, -445, [this] { cabinet.MenuButton_Object->SetActive(false); });
        isMenuOpen = false;
        return;
    }
    // The column rises from its button, wherever the window's shape has put the bar.
    Node& column = *cabinet.MenuButton_Object;
    column.SetX(column.Parent()->ToLocal(cabinet.Menu_Button->GetNode().WorldPosition()).x);
    column.SetActive(true);
    if (isBetOpen) OnBetClick();
    if (isAtOpen) OnATClick();
    cabinet.RayCast_Object->SetActive(true);
    SlidePanel(*cabinet.MenuButtons_Rect, false, -36, {});
    isMenuOpen = true;
}

void UIManager::OnRayCastClick() {
    if (isAtOpen) OnATClick();
    if (isBetOpen) OnBetClick();
    if (isMenuOpen) OnMenuClick();
}

void UIManager::CloseAllPopups() {
    if (cabinet.RulesPopup->IsActiveSelf()) CloseRulesPopup();
    if (isAtOpen) OnATClick();
    if (isMenuOpen) OnMenuClick();
}

// Auto spin

void UIManager::ChangeAutoView(int spins) {
    SpinCount = spins;
    hud.AutoSpinStop_Button->SetInteractable(true);
    cabinet.AutoCounter_Text->GetNode().Parent()->SetActive(true);
    cabinet.AutoCounter_Text->SetText(std::to_string(spins));
}

void UIManager::OpenSettingsPopup() {
    OnMenuClick();
    TogglePopup(*cabinet.AutoSpinPopup, true);
}

void UIManager::CloseSettingsPopup() { TogglePopup(*cabinet.AutoSpinPopup, false); }

void UIManager::ToggleAutoSpin(bool isIncrement) {
    Slider& slider = *cabinet.AutoSpin_Slider;
    slider.SetValue(slider.Value() + (isIncrement ? 1.0f : -1.0f));
}

void UIManager::OnATSlide(float value) {
    cabinet.AutoSpinSetup_Text->SetText(fmt::format("{}", value));
    SpinCount = int(value);
    const bool chosen = value > 0;
    hud.AutoSpinStop_Button->SetInteractable(chosen);
    cabinet.AutoCounter_Text->GetNode().Parent()->SetActive(chosen);
    cabinet.AutoCounter_Text->SetText(std::to_string(SpinCount));
}

void UIManager::StartAutoSpin() {
    hud.AutoSpin_Button->GetNode().SetActive(false);
    hud.AutoSpinStop_Button->GetNode().SetActive(true);
    ToggleButtonGrp(false);
    hud.AutoSpinStop_Button->SetInteractable(true);
    slotManager->AutoSpin(SpinCount);
}

void UIManager::updateAutoCount(int spins) { cabinet.AutoCounter_Text->SetText(std::to_string(spins)); }

void UIManager::StoppingAutoSpin() {
    if (!slotManager->IsAutoSpin) return;
    hud.AutoSpinStop_Button->SetInteractable(false);
    hud.AutoSpin_Button->SetInteractable(false);
    hud.AutoSpin_Button->GetNode().SetActive(true);
    slotManager->StopAutoSpin();
}

void UIManager::StopAutoSpin() {
    cabinet.AutoCounter_Text->GetNode().Parent()->SetActive(false);
    hud.AutoSpin_Button->GetNode().SetActive(true);
    hud.AutoSpin_Button->SetInteractable(!session->IsLost());
    hud.AutoSpinStop_Button->GetNode().SetActive(false);
}

// The bet window

void UIManager::SetupBetWindow(std::vector<int> denoms, std::vector<int> betLevel) {
    availableBets = std::move(betLevel);
    const float lastBet = float(std::max<int>(0, int(availableBets.size()) - 1));
    cabinet.Bet_Slider->SetRange(0, lastBet, true);
    cabinet.Bet_Slider->SetValueWithoutNotify(lastBet);
    availableDenoms = std::move(denoms);
    cabinet.Denom_Slider->SetRange(0, float(std::max<int>(0, int(availableDenoms.size()) - 1)), true);
    cabinet.Denom_Slider->SetValueWithoutNotify(0);
    OnBetChange(lastBet);
    OnDenomChange(0);
}

void UIManager::ReplaceBetLists(std::vector<int> denoms, std::vector<int> betLevel) {
    if (denoms.empty() || betLevel.empty()) return;
    SlotController& slots = *slotManager;
    if (availableDenoms.empty() || availableBets.empty()) return SetupBetWindow(std::move(denoms), std::move(betLevel));
    // The level is a place, which decides the reels in play; the denomination is a stake.
    const int level = std::min(slots.SlotNumber, int(betLevel.size()) - 1);
    const int denom =
        KeptPlace(denoms, availableDenoms[std::size_t(std::min(slots.DenomCounter, int(availableDenoms.size()) - 1))]);
    availableBets = std::move(betLevel);
    availableDenoms = std::move(denoms);
    cabinet.Bet_Slider->SetRange(0, float(availableBets.size() - 1), true);
    cabinet.Bet_Slider->SetValueWithoutNotify(float(level));
    cabinet.Denom_Slider->SetRange(0, float(availableDenoms.size() - 1), true);
    cabinet.Denom_Slider->SetValueWithoutNotify(float(denom));
    slots.DenomCounter = denom;
    OnBetChange(float(level));
    OnDenomChange(float(denom));
}

void UIManager::OnBetChange(float value) {
    const int index = int(std::nearbyint(value));
    if (index < 0 || index >= int(availableBets.size())) return;
    SlotController& slots = *slotManager;
    const auto show = [&slots](int reel, bool shown) {
        slots.reels[reel].window->SetActive(shown);
        if (reel < int(slots.RedReels.size())) slots.RedReels[reel].window->SetActive(shown);
    };
    for (int reel = 0; reel < int(slots.reels.size()); reel++) show(reel, true);
    if (index == 0) {
        for (int reel = 1; reel < 3; reel++) {
            show(reel, false);
            Slots_image[reel]->SetColor(Disabled_Color);
        }
    } else if (index == 1) {
        show(2, false);
        Slots_image[1]->SetColor(Color::White);
        Slots_image[2]->SetColor(Disabled_Color);
    } else {
        Slots_image[1]->SetColor(Color::White);
        Slots_image[2]->SetColor(Color::White);
    }
    slots.SlotNumber = index;
    currentBet = availableBets[index];
    const int denom = slots.DenomCounter < int(availableDenoms.size()) ? availableDenoms[slots.DenomCounter] : 0;
    slots.CurrentBet = denom * currentBet;
    cabinet.Bet_Text->SetText(std::to_string(currentBet));
    hud.totalBet_text->SetText(std::to_string(denom * currentBet));
}

void UIManager::OnDenomChange(float value) {
    const int index = int(std::nearbyint(value));
    if (index < 0 || index >= int(availableDenoms.size())) return;
    SlotController& slots = *slotManager;
    cabinet.Denom_Text->SetText(std::to_string(availableDenoms[index]));
    slots.DenomCounter = index;
    const int level = slots.SlotNumber < int(availableBets.size()) ? availableBets[slots.SlotNumber] : 0;
    slots.CurrentBet = availableDenoms[index] * level;
    hud.totalBet_text->SetText(fmt::format("{}", slots.CurrentBet));
}

namespace {

/// One step up or down, inside the slider's limits; the slider's change does the rest.
void StepSlider(Slider& slider, bool isIncrement) {
    if (isIncrement && slider.Value() < slider.Max()) slider.SetValue(slider.Value() + 1);
    else if (!isIncrement && slider.Value() > slider.Min()) slider.SetValue(slider.Value() - 1);
}

} // namespace

void UIManager::OnBetButton(bool isIncrement) { StepSlider(*cabinet.Bet_Slider, isIncrement); }

void UIManager::OnDenomButton(bool isIncrement) { StepSlider(*cabinet.Denom_Slider, isIncrement); }

// Sound

void UIManager::ToggleSound(bool isActive) {
    // The bar's switch mutes the music too, and the return of focus must not bring it back.
    if (options.recordsMuteFlags) isMute = isBgMute = isActive;
    hud.ShowSound(!isActive);
    audio->ToggleMute(isActive, "all");
}

void UIManager::ToggleSoundSetting(bool on) {
    if (options.recordsMuteFlags) isMute = !on;
    audio->ToggleMute(!on, "wl");
    audio->ToggleMute(!on, "button");
}

void UIManager::ToggleMusicSetting(bool on) {
    if (options.recordsMuteFlags) isBgMute = !on;
    audio->ToggleMute(!on, "bg");
}

void UIManager::OpenSoundPanel() {
    if (options.popupsCloseMenu && isMenuOpen) OnMenuClick();
    TogglePopup(*cabinet.SoundPanel, true);
}

void UIManager::CloseSoundPanel() { TogglePopup(*cabinet.SoundPanel, false); }

// Rules

void UIManager::OpenRulesPopup() {
    if (options.popupsCloseMenu && isMenuOpen) OnMenuClick();
    TogglePopup(*cabinet.RulesPopup, true);
}

void UIManager::CloseRulesPopup() { TogglePopup(*cabinet.RulesPopup, false); }

void UIManager::NextPopup() {
    Click();
    currentIndex = (currentIndex + 1) % int(cabinet.Popups.size());
    ShowPopup(currentIndex);
}

void UIManager::PreviousPopup() {
    Click();
    const int pages = int(cabinet.Popups.size());
    currentIndex = (currentIndex - 1 + pages) % pages;
    ShowPopup(currentIndex);
}

void UIManager::ShowPopup(int index) {
    for (int page = 0; page < int(cabinet.Popups.size()); page++) {
        cabinet.Popups[page]->SetActive(page == index);
        cabinet.Nav[page]->Get<Engine::Image>()->SetAlpha(page == index ? 1 : 0.3f);
    }
}

void UIManager::PopulateSymbolsPayout(const Json& paylines) {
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
    return &popup == DisconnectPopup_Object.Get() || &popup == ReconnectPopup_Object.Get() ||
           &popup == QuitPopup_Object.Get();
}

void UIManager::TogglePopup(Node& popup, bool isActive) {
    std::vector<Ref<Node>> giveWay;
    if (&popup == LBPopup_Object.Get()) giveWay = {cabinet.RulesPopup, cabinet.AutoSpinPopup, cabinet.SoundPanel};
    else if (IsSystemPopup(popup))
        giveWay = {cabinet.RulesPopup, cabinet.AutoSpinPopup, LBPopup_Object, cabinet.SoundPanel};
    for (const Ref<Node>& other : giveWay)
        if (other->IsActiveSelf()) PlainPopups::ClosePopup(*other);
    if (isActive) OpenPopup(popup);
    else PlainPopups::ClosePopup(popup);
}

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

void UIManager::CallOnExitFunction() {
    if (std::exchange(isExit, true)) return;
    slotManager->CallCloseSocket();
}

double UIManager::ShownBalance() const { return std::strtod(hud.playerBalance->GetText().c_str(), nullptr); }

bool UIManager::CheckBalance(double bet) const { return ShownBalance() - bet >= 0; }

void UIManager::OnApplicationFocus(bool focused) {
    nativeFocused = focused;
    OnFocusChanged(focused && !nativePaused ? "1" : "0");
}

void UIManager::OnApplicationPause(bool paused) {
    nativePaused = paused;
    OnFocusChanged(!nativeFocused || paused ? "0" : "1");
}

void UIManager::OnFocusChanged(std::string value) {
    const bool focused = value == "1";
    Log::Info("[UIManager] Focus changed: {} (focused: {})", value, focused);
    if (options.recordsMuteFlags) slotManager->ApplyFocusState(focused);
    else audio->SetMuteAll(!focused);
    session->HandleFocusChange(focused);
}

void UIManager::UpdateMessageText(const std::string& text) { cabinet.Message_Text->SetText(text); }

// Win presentation

void UIManager::UpdateBalance(double balance) {
    isStakeShown = false;
    balanceTween.Kill();
    hud.playerBalance->SetText(TwoDecimals(balance));
}

void UIManager::UpdateTweenBalance(double bet) {
    const double from = ShownBalance();
    isStakeShown = true;
    balanceTween.Kill();
    balanceTween = Tweens::Number(*hud.playerBalance, from, from - bet, 1, [this](double value) {
                       hud.playerBalance->SetText(TwoDecimals(value));
                   }).SetEase(Ease::OutQuad);
}

Routine UIManager::UpdateWinnings(double balance, double winning, int which) {
    const double from = ShownBalance();
    const auto counted = std::make_shared<bool>(false);
    UpdateMessageText("Pays " + FormatNumber(winning));
    isStakeShown = false;
    balanceTween.Kill();
    balanceTween = Tweens::Number(*hud.playerBalance, from, balance, 0.2f,
                                  [this](double value) { hud.playerBalance->SetText(TwoDecimals(value)); });
    winTween.Kill();
    winTween = Tweens::Number(*hud.playerCurrentWinning, 0, winning, 0.2f, [this](double value) {
                   hud.playerCurrentWinning->SetText(TwoDecimals(value));
               }).OnComplete([this, winning, counted] {
        hud.playerCurrentWinning->SetText(TwoDecimals(winning));
        *counted = true;
    });
    const bool shows =
        (which == BonusWin && options.bonusTierAlwaysShows) || ReachesMultiple(winning, 5, slotManager->CurrentBet);
    if (shows) {
        ToggleWinPopup(true, winning, which);
        audio->PlayWLAudio(options.winSound);
        SkipWin = false;
        for (int step = 0; step < 20 && !SkipWin; step++) co_await WaitRealtime(options.winPopupStep);
        ToggleWinPopup(false, 0, 0);
    }
    co_await WaitUntil([counted] { return *counted; });
    co_await Wait(0.5);
}

void UIManager::ToggleWinPopup(bool isActive, double amount, int which) {
    Node& container = *cabinet.NiceWinPopup;
    if (!isActive) {
        container.SetActive(false);
        for (const WinPopup& popup : cabinet.winPopups) popup.node->SetActive(false);
        if (options.closingScalesFrame) ScaleToNormal(*cabinet.MainSlotParent, 0.3f);
        return;
    }
    if (which < 0 || which >= int(cabinet.winPopups.size())) return;
    const WinPopup& popup = cabinet.winPopups[which];
    container.SetActive(true);
    StackWinPopups();
    // One popup at a time: a tier that follows another takes its place.
    for (const WinPopup& other : cabinet.winPopups) other.node->SetActive(&other == &popup);
    ShowPopupAmount(*popup.amount, amount);
    const TierTiming& timing = tierTimings[which];
    AnimateWinText(*popup.amount->GetNode().Parent(), timing.startWait, timing.scaleUp, timing.shown, timing.scaleDown);
}

void UIManager::AnimateWinText(Node& target, float startWait, float scaleUpDuration, float showDuration,
                               float scaleDownDuration) {
    Tweens::Kill(target);
    target.SetScale(0);
    Tweens::Sequence(target)
        .AppendInterval(startWait)
        .Append(Tweens::Scale(target, 1.0f, scaleUpDuration).SetEase(Ease::OutBack))
        .AppendInterval(showDuration)
        .Append(Tweens::Scale(target, 0.0f, scaleDownDuration).SetEase(Ease::InBack));
}

void UIManager::ResetWinText() {
    hud.playerCurrentWinning->SetText("0.00");
    UpdateMessageText("");
}

void UIManager::AddWinColor(int reel) {
    if (reel < 0 || reel >= 3 || !Slots_image[reel]) return;
    Slots_image[reel]->GetNode().SetActive(false);
}

void UIManager::resetWinColor() {
    for (const Ref<Image>& veil : Slots_image)
        if (veil) veil->GetNode().SetActive(true);
}

void UIManager::DisconnectionPopup() {
    if (!isExit) TogglePopup(*DisconnectPopup_Object, true);
}

void UIManager::CheckAndClosePopups() {
    if (ReconnectPopup_Object->IsActiveSelf()) TogglePopup(*ReconnectPopup_Object, false);
    if (DisconnectPopup_Object->IsActiveSelf()) TogglePopup(*DisconnectPopup_Object, false);
}

// The bonus screen

void UIManager::MoveToBonus() {
    audio->PlayWLAudio("bonus");
    Node& frame = *cabinet.MainSlotParent;
    moveTween.Kill();
    scaleTween.Kill();
    moveTween = Tweens::Move(frame, cabinet.Bonusposition, MoveDuration).SetEase(Ease::OutQuart);
    scaleTween = Tweens::Scale(frame, options.bonusScale, ScaleDuration).SetEase(Ease::OutQuad);
    cabinet.bonusBlocker->SetActive(false);
}

void UIManager::MoveToSlot() {
    Node& frame = *cabinet.MainSlotParent;
    moveTween.Kill();
    scaleTween.Kill();
    moveTween = Tweens::Move(frame, cabinet.Slotposition, MoveDuration).SetEase(Ease::OutQuart);
    scaleTween = Tweens::Scale(frame, 1.0f, ScaleDuration).SetEase(Ease::OutQuad);
    cabinet.bonusBlocker->SetActive(true);
}

void UIManager::SetBonusInit(double major, double mini, double minor, double betamount) {
    cabinet.Major->SetNumber(major * betamount);
    cabinet.Minor->SetNumber(minor * betamount);
    cabinet.Mini->SetNumber(mini * betamount);
}

void UIManager::SetCardPrizes(const std::vector<double>& multipliers, double betamount) {
    for (int index = 0; index < int(multipliers.size()) && index < int(cabinet.bonusTiles.size()); index++)
        cabinet.bonusTiles[index].textField->SetNumber(multipliers[index] * betamount);
}

void UIManager::setallBonusfalse() {
    for (const BonusTile& tile : cabinet.bonusTiles) tile.Highlight->SetActive(false);
    for (const Ref<Node>& mark : cabinet.MajorMini) mark->SetActive(false);
}

void UIManager::BonusButtonToggle(bool toggle) {
    cabinet.TakeOut->SetInteractable(toggle);
    cabinet.Tryagain->SetInteractable(toggle);
}

void UIManager::OnTakeoutClicked() {
    if (!std::exchange(decisionTaken, true)) Decide(true);
}

void UIManager::OnTryagainClicked() {
    if (!std::exchange(decisionTaken, true)) Decide(false);
}

void UIManager::Decide(bool accept) {
    if (!accept) audio->PlayWLAudio("tryagain");
    slotManager->AccumulateBonus(accept ? "ACCEPT" : "REJECT");
    if (accept) ScaleEffect();
    BonusButtonToggle(false);
    if (accept) audio->PlayWLAudio("tryagain");
}

// Frame effects, information panels, lock and headings

void UIManager::ScaleEffect() {
    Node& frame = *cabinet.MainSlotParent;
    scaleTween.Kill();
    const float scale = frame.Scale().x;
    scaleTween = Tweens::Sequence(frame)
                     .Append(Tweens::Scale(frame, 0.85f * scale, 0.08f).SetEase(Ease::InQuad))
                     .Append(Tweens::Scale(frame, scale, 0.5f).SetEase(Ease::OutBounce));
}

void UIManager::SlowScaleStop(Node& target, float targetScale, float duration, std::function<void()> onComplete) {
    scaleTween.Kill();
    scaleTween = Tweens::Scale(target, targetScale, duration).SetEase(Ease::InOutSine).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void UIManager::ScaleToNormal(Node& target, float duration, std::function<void()> onComplete) {
    scaleTween.Kill();
    scaleTween = Tweens::Scale(target, 1.0f, duration).SetEase(Ease::OutQuad).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void UIManager::SetAlpha(const std::vector<Ref<Image>>& images, float alpha) {
    for (const Ref<Image>& image : images)
        if (image) image->SetAlpha(alpha);
}

Routine UIManager::CrossFade(std::vector<Ref<Image>> outA, std::vector<Ref<Image>> outB, std::vector<Ref<Image>> inA,
                             std::vector<Ref<Image>> inB, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Clock::DeltaTime()) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        SetAlpha(outA, 1 - t);
        SetAlpha(outB, 1 - t);
        SetAlpha(inA, t);
        SetAlpha(inB, t);
        co_await NextFrame();
    }
    SetAlpha(outA, 0);
    SetAlpha(outB, 0);
    SetAlpha(inA, 1);
    SetAlpha(inB, 1);
}

Routine UIManager::InfoFadeLoop() {
    const Cabinet& c = cabinet;
    for (;;) {
        SetAlpha(c.lInfo1, 1);
        SetAlpha(c.RInfo1, 1);
        SetAlpha(c.lInfo2, 0);
        SetAlpha(c.RInfo2, 0);
        co_await Wait(4);
        co_await CrossFade(c.lInfo1, c.RInfo1, c.lInfo2, c.RInfo2, 1);
        co_await Wait(4);
        co_await CrossFade(c.lInfo2, c.RInfo2, c.lInfo1, c.RInfo1, 1);
    }
}

void UIManager::PlayLockedAnimation(bool isLocking) {
    Log::Info("[UIManager] Lock animation (locking: {})", isLocking);
    cabinet.Locked->SetActive(true);
    cabinet.lockedAnimation->StopAnimation();
    cabinet.lockedAnimation->StartAnimation();
    audio->PlayWLAudio("locked");
}

void UIManager::GreenRespin(bool isActive) {
    if (isActive) UpdateMessageText("Respin");
    cabinet.GameHeading_object->SetActive(!isActive);
    cabinet.RespinHeading_object->SetActive(isActive);
}

void UIManager::RedRespin(bool isActive) {
    if (isActive) StartRoutine(RedRespinRoutine());
    else cabinet.RedSpinSetup->SetActive(false);
}

Routine UIManager::RedRespinRoutine() {
    UpdateMessageText("Respin");
    for (int step = 0; step < 5; step++) {
        cabinet.RedSpinSetup->SetActive(step % 2 == 0);
        if (step < 4) co_await Wait(0.5);
    }
}

} // namespace Kit::Row
