// What a classic slot's player sees and presses. InterfacePanels.cpp has what opens from the controls.

#include "kit/classic_slot/Interface.h"

#include "core/api/GameLauncherManager.h"
#include "kit/classic_slot/GameManager.h"
#include "kit/popups/PopupManager.h"
#include "kit/session/Session.h"
#include "kit/slot_client/JackpotPlates.h"
#include "kit/widgets/HoldHandler.h"

namespace Kit::Classic {
namespace {

const auto info = Reflect<Interface>("Kit.Classic", "UIManager")
                      .Method("OnFocusChanged", &Interface::OnFocusChanged)
                      .Method("OnFullscreenChanged", &Interface::OnFullscreenChanged)
                      .Method("OpenQuitPopup", &Interface::OpenQuitPopup)
                      .Method("CloseQuitPopup", &Interface::CloseQuitPopup)
                      .Method("OnExitButtonPressed", &Interface::OnExitButtonPressed)
                      .Field("IsAwaitingPress", &Interface::IsAwaitingPress);

constexpr Color brass = Rgb(0xf2c14e);

} // namespace

/// Where one layout puts its controls: the bar's from the bottom centre, the rest from the top centre.
struct Interface::Layout {
    bool isPortrait;
    float barHeight;
    Vec2 menu, balance, bet, win, speed, spin;
    float spinSize, buttonSize;
    std::array<Vec2, 4> jackpots;
    Vec2 jackpotSize, status;
    Vec2 autoPlaySize;
    int autoPlayColumns;
};

Interface::Interface(Node&, OCController& ocController, GameAudio& sounds, InterfaceOptions chosen)
    : options(std::move(chosen)), audio(sounds), layout(ocController) {}

void Interface::BuildControls(Node& stage) {
    static constexpr Layout wide{.isPortrait = false,
                                 .barHeight = 150,
                                 .menu = {-880, 75},
                                 .balance = {-560, 75},
                                 .bet = {-110, 75},
                                 .win = {330, 75},
                                 .speed = {620, 75},
                                 .spin = {810, 118},
                                 .spinSize = 210,
                                 .buttonSize = 88,
                                 .jackpots = {{{-750, -62}, {-460, -62}, {460, -62}, {750, -62}}},
                                 .jackpotSize = {270, 92},
                                 .status = {870, -150},
                                 .autoPlaySize = {1400, 330},
                                 .autoPlayColumns = 6};
    static constexpr Layout tall{.isPortrait = true,
                                 .barHeight = 110,
                                 .menu = {-420, 250},
                                 .balance = {-250, 55},
                                 .bet = {0, 250},
                                 .win = {0, 450},
                                 .speed = {420, 250},
                                 .spin = {0, 250},
                                 .spinSize = 230,
                                 .buttonSize = 104,
                                 .jackpots = {{{-250, -70}, {250, -70}, {-250, -182}, {250, -182}}},
                                 .jackpotSize = {460, 96},
                                 .status = {440, -272},
                                 .autoPlaySize = {1040, 540},
                                 .autoPlayColumns = 3};
    for (const Layout* at : {&wide, &tall}) {
        Node& root = layout->ShowIn(at->isPortrait ? LayoutKind::Portrait : LayoutKind::Landscape,
                                    Group(stage, at->isPortrait ? "PortraitPanel" : "LandscapePanel"));
        BuildJackpots(root, *at);
        BuildControls(root, *at);
    }
    BuildPanels(stage, *layout);
}

void Interface::BuildJackpots(Node& root, const Layout& at) {
    const std::array<std::tuple<const char*, Color, Twin<Label>*>, 4> tiers{{
        {"grand", Rgb(0xff5a52), &grandJackpotText},
        {"major", Rgb(0xc07bff), &majorJackpotText},
        {"minor", Rgb(0x58a6ff), &minorJackpotText},
        {"mini", Rgb(0x3ddc7a), &miniJackpotText},
    }};
    Node& holder = root.AddChild("Jackpots", {.anchor = Anchor::Top});
    jackpotHolders.emplace_back(holder);
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        const auto& [tier, color, text] = tiers[index];
        ButtonStyle plate{
            .shape = {.radius = 24, .fill = Color::Black.WithAlpha(0.6f), .borderWidth = 3, .border = color}};
        plate.shape.shadow = {color.WithAlpha(0.4f), 16};
        // A node of its own, so that the float of the portrait layout moves it and not its place.
        Node& spot = holder.AddChild(std::string(tier) + "Spot", {.at = at.jackpots[index]});
        Button& button = jackpotButtons.Add(TextButton(spot, tier, {.size = at.jackpotSize, .style = plate}));
        text->Add(Readout(
            button.GetNode(), "Pool",
            {.size = at.jackpotSize - Vec2(28, 10), .caption = ToUpper(tier), .text = "$0.00", .captionColor = color}));
        if (at.isPortrait) portraitJackpots.emplace_back(button.GetNode());
    }
}

void Interface::BuildControls(Node& root, const Layout& at) {
    const auto spot = [&](std::string name, const Anchor& edge, Vec2 place) -> Node& {
        return root.AddChild(std::move(name), {.anchor = edge, .at = place});
    };
    const auto disc = [&](Node& parent, std::string name, std::string icon, Vec2 place = {},
                          std::optional<Color> color = {}) -> Button& {
        return RoundButton(parent, std::move(name),
                           {.at = place, .size = Vec2(at.buttonSize), .icon = icon, .color = color});
    };
    TextStyle gold = ThemeOf(root).title;
    const auto goldOf = [&](float size) {
        TextStyle style = gold;
        style.size = size;
        return style;
    };

    if (at.isPortrait)
        Panel(root, "Shade",
              {.anchor = Anchor::BottomEdge,
               .size = {0, 600},
               .fill = Gradient::Vertical(Color::Black.WithAlpha(0), Color::Black.WithAlpha(0.82f))});
    Node& bar = Panel(root, "Bar",
                      {.anchor = Anchor::BottomEdge,
                       .size = {0, at.barHeight},
                       .fill = Gradient::Vertical(Rgb(0x1b0d05, 0.78f), Rgb(0x0b0503, 0.94f))});
    Panel(bar, "Rim", {.anchor = Anchor::TopEdge, .size = {0, 4}, .fill = brass.WithAlpha(0.85f)});

    // The link's latency and the host's full-screen state, which the buttons only show.
    Node& status = spot("Status", Anchor::Top, at.status);
    const TextStyle small{.font = Font::Bold, .size = 24, .color = Color::White.WithAlpha(0.85f), .outline = {0.08f}};
    pingText.Add(Text(status, "Ping", {.at = {-40, 0}, .size = {110, 34}, .text = "-- ms", .style = small}));
    for (auto [twin, name, icon] :
         {std::tuple{&expandButton, "Expand", "maximize"}, {&shrinkButton, "Shrink", "minimize"}})
        twin->Add(
            RoundButton(status, name, {.at = {50, 0}, .size = {54, 54}, .icon = icon, .style = ButtonStyle::Plain()}));

    const TextStyle readout{.font = Font::Bold, .size = at.isPortrait ? 38.0f : 36.0f, .outline = {0.06f}};
    Node& purse = spot("Purse", Anchor::Bottom, at.balance);
    Node& plate = Panel(purse, "Plate", {.size = {420, 78}, .fill = Color::White.WithAlpha(0.08f), .radius = 39});
    balanceText.Add(Text(plate, "Balance", {.size = {390, 56}, .text = "BALANCE : 0", .style = readout}));

    Node& bet = spot("BetControls", Anchor::Bottom, at.bet);
    const float betReach = at.isPortrait ? 232 : 150;
    betMinusButton.Add(disc(bet, "BetMinus", "minus", {-betReach, 0}));
    betPlusButton.Add(disc(bet, "BetPlus", "plus", {betReach, 0}));
    if (at.isPortrait) {
        Node& stake = spot("Stake", Anchor::Bottom, at.balance * Vec2(-1, 1));
        Node& back = Panel(stake, "Plate", {.size = {420, 78}, .fill = Color::White.WithAlpha(0.08f), .radius = 39});
        betAmountTextPortrait = Text(back, "Bet", {.size = {390, 56}, .text = "TOTAL PAY : 0", .style = readout});
    } else {
        betAmountText = Readout(bet, "Bet", {.size = {200, 100}, .caption = "TOTAL PAY", .text = "0"});
    }

    Node& win = spot("WinReadout", Anchor::Bottom, at.win);
    Node& won = winTextObject.Add(win.AddChild("Won"));
    if (at.isPortrait) {
        winAmountTextPortrait = Text(won, "Win", {.size = {900, 100}, .text = "WIN 0", .style = goldOf(80)});
    } else {
        Text(won, "Caption", {.at = {0, 40}, .size = {200, 28}, .text = "WIN", .style = ThemeOf(root).caption});
        winAmountText = Text(won, "Win", {.at = {0, -12}, .size = {440, 78}, .text = "0", .style = goldOf(66)});
    }
    goodLuckObject.Add(Text(win, "GoodLuck",
                            {.size = {at.isPortrait ? 900.0f : 440.0f, 80}, .text = "GOOD LUCK!", .style = goldOf(50)})
                           .GetNode());

    Node& spin = spot("SpinControls", Anchor::Bottom, at.spin);
    Button& spinner = spinButton.Add(MainButton(spin, "Spin", "rotate-cw", Assets::GetColor("button"), at.spinSize));
    spinner.GetNode().Add<HoldHandler>(options.holdDuration);
    spinner.icon->GetNode().SetY(16);
    Text(spinner.GetNode(), "Hint",
         {.at = {0, -at.spinSize * 0.26f},
          .size = {at.spinSize * 0.66f, 26},
          .text = "HOLD FOR AUTO",
          .style = TextStyle{.font = Font::Bold, .size = 17, .outline = {0.08f, Color::Black.WithAlpha(0.4f)}}});
    BuildSpinControls(spin, spinner, at.spinSize);
    BuildSpeedControls(spot("SpeedControls", Anchor::Bottom, at.speed), at.buttonSize);
    if (options.showsLineCount)
        lineCountText.Add(Readout(spot("Lines", Anchor::Top, at.status * Vec2(-1, 1)), "LineCount",
                                  {.size = {150, 76}, .caption = options.lineCountCaption, .text = "0"}));

    settingsBgCloseButton.Add(ButtonArea(root, "SettingsBgClose"));
    Node& menu = spot("Menu", Anchor::Bottom, at.menu);
    settingsOpenButton.Add(disc(menu, "SettingsOpen", "menu"));
    settingsCloseButton.Add(disc(menu, "SettingsClose", "x"));
    if (options.lobbyDuringFreeGames)
        freeGamesLobbyButton.Add(disc(menu, "FreeGamesLobby", "house")).GetNode().SetActive(false);
    const float corner = at.buttonSize / 2;
    Node& list = settingsPanel.Add(
        Panel(menu, "SettingsPanel",
              {.anchor = Anchor::BottomLeft, .at = {-corner, corner + 40}, .size = {380, 464}, .blocksInput = true}));
    list.Add<CanvasGroup>(0);
    Node& entries = Column(list, "Entries", {.anchor = Anchor::Fill});
    const auto entry = [&](std::string name, std::string icon, std::string text) -> Button& {
        return TextButton(entries, std::move(name),
                          {.size = {324, 90}, .text = text, .icon = icon, .style = ButtonStyle::Glass()});
    };
    gameRulesOpenButton.Add(entry("Rules", "info", "PAYTABLE"));
    guideOpenButton.Add(entry("Guide", "book-open", "GUIDE"));
    soundPanelOpenButton.Add(entry("Sound", "volume-2", "SOUND"));
    gameQuitButton.Add(entry("gameQuitButton", "house", "LOBBY"));

    Shape sheet = ThemeOf(root).panel;
    sheet.corners = Corners::Top;
    Node& autoPlay = autoPlayPanel.Add(Panel(
        root, "AutoPlayPanel",
        {.anchor = Anchor::Bottom, .at = {0, -600}, .size = at.autoPlaySize, .style = sheet, .blocksInput = true}));
    Title(autoPlay, "Title", {.anchor = Anchor::Top, .at = {0, -30}, .size = {600, 80}, .text = "AUTOPLAY"});
    autoPlayCloseButton.Add(
        RoundButton(autoPlay, "Close", {.anchor = Anchor::TopRight, .at = {-28, -28}, .size = {80, 80}, .icon = "x"}));
    const Vec2 cell = at.isPortrait ? Vec2(290, 150) : Vec2(196, 130);
    Node& choices = Grid(autoPlay, "Choices",
                         {.anchor = Anchor::Fill,
                          .at = {0, -50},
                          .size = {-60, -140},
                          .cell = cell,
                          .spacing = {22, 28},
                          .columns = at.autoPlayColumns,
                          .align = Anchor::Center});
    for (const int rounds : options.autoPlayRounds) {
        const std::string text = rounds < 0 ? "∞" : std::to_string(rounds);
        autoPlayButtons[rounds].Add(TextButton(choices, rounds < 0 ? "AutoEndless" : "Auto" + text,
                                               {.size = cell, .text = text, .fontSize = 60, .radius = 28}));
    }
}

Button& Interface::MainButton(Node& spin, std::string name, std::string icon, Color color, float size) {
    Button& button =
        RoundButton(spin, std::move(name), {.size = Vec2(size), .icon = icon, .style = ButtonStyle::Main(color)});
    // Unusable, it stays whole and only dims, so that it does not read as an empty ring.
    button.feedback.disabled = Color{0.6f, 0.6f, 0.6f, 1};
    return button;
}

void Interface::AddAutoPlayCount(Node& button) {
    TextStyle gold = ThemeOf(button).title;
    gold.size = 80;
    Node& count = autoSpinRemainingObject.Add(button.AddChild("Count"));
    autoSpinRemainingText.Add(Text(count, "Remaining", {.at = {0, 18}, .size = {150, 96}, .style = gold}));
    Text(count, "Hint", {.at = {0, -52}, .size = {120, 36}, .text = "STOP", .fontSize = 28, .font = Font::Bold});
}

void Interface::BuildSpinControls(Node& spin, Button& spinner, float size) {
    if (options.oneSpinButton) return AddAutoPlayCount(spinner.GetNode());
    stopButton.Add(MainButton(spin, "Stop", "square-filled", Rgb(0xd83a2c), size));
    AddAutoPlayCount(autoSpinStopButton.Add(MainButton(spin, "AutoStop", "", Rgb(0xd83a2c), size)).GetNode());
}

namespace {

/// The speeds' icons and colours, in the order of `SpinSpeed`; the normal speed's is the theme's, or on a single
/// button a translucent white.
constexpr std::array<std::pair<const char*, std::optional<Color>>, 3> speedLooks{
    {{"zap", {}}, {"zap-filled", Rgb(0xe8930c)}, {"rocket", Rgb(0xd83a2c)}}};

} // namespace

void Interface::BuildSpeedControls(Node& speed, float size) {
    if (options.oneSpeedButton) {
        normalSpeedButton.Add(RoundButton(speed, "Speed", {.size = Vec2(size), .icon = speedLooks[0].first}));
        return;
    }
    // One of the three shows at a time: the speed that a press leaves.
    const std::array<std::pair<Twin<Button>*, const char*>, 3> speeds{
        {{&normalSpeedButton, "NormalSpeed"}, {&turboSpeedButton, "TurboSpeed"}, {&quickSpeedButton, "QuickSpeed"}}};
    for (std::size_t index = 0; index < speeds.size(); ++index) {
        const auto& [icon, color] = speedLooks.at(index);
        speeds[index].first->Add(
            RoundButton(speed, speeds[index].second, {.size = Vec2(size), .icon = icon, .color = color}));
    }
}

void Interface::Attach(GameManager& round, Session& link, PopupManager& popupManager) {
    game = round;
    session = link;
    popups = popupManager;
}

void Interface::OpenJackpotsOnPress() { Slot::OpenJackpotsOnPress(jackpotButtons, *session); }

void Interface::Start() {
    Bind();
    SetExpandShrinkButtons(Screen::IsFullscreen());
    Platform::Api::GameLauncherManager::OnFullscreenStateChanged.Add(
        this, [this](bool expanded) { OnFullscreenReported(expanded); });

    soundPanel->SetActive(false);
    CloseAutoPlayPanelImmediate();
    autoSpinStopButton.SetActive(false);
    SetSpinStopButtonStates(false, true);
    UpdateSpeedButtonsVisibility(game->Speed());
    CloseSettingsPanelImmediate();
    gameRulesPanel->SetActive(false);
    guidePanel->SetActive(false);
    pingText.SetText("-- ms");
    StartRoutine(WaitForInitialization());
    if (options.jackpotFloatRule == JackpotFloatRule::Always) LevitateJackpots(true);
    else if (orientation) ApplyJackpotFloat(orientation->CurrentMode());
}

void Interface::OnDestroy() {
    LevitateJackpots(false);
    winTween.Kill();
}

void Interface::Bind() {
    betPlusButton.OnClick(this, [this] { game->IncreaseBet(); });
    betMinusButton.OnClick(this, [this] { game->DecreaseBet(); });
    for (const Ref<Button>& button : spinButton) {
        HoldHandler& hold = button->GetNode().Require<HoldHandler>();
        hold.onClick.Add(this, [this] { OnSpinButtonPressed(); });
        hold.onHold.Add(this, &Interface::OnSpinButtonHeld);
    }
    stopButton.OnClick(this, [this] { OnStopButtonPressed(); });
    autoSpinStopButton.OnClick(this, [this] { StopAutoPlayPressed(); });
    autoPlayCloseButton.OnClick(this, [this] { CloseAutoPlayPanel(); });
    for (const auto& [rounds, button] : autoPlayButtons)
        button.OnClick(this, [this, rounds] {
            Play("button");
            CloseAutoPlayPanel();
            game->StartAutoPlay(rounds);
        });
    for (const Twin<Button>* exit : {&gameQuitButton, &freeGamesLobbyButton})
        exit->OnClick(this, [this] {
            if (!options.exitPressCue.empty()) Play(options.exitPressCue);
            OnExitButtonPressed();
        });
    expandButton.OnClick(this, [this] { Play("button"); });
    shrinkButton.OnClick(this, [this] { Play("button"); });
    BindSpeedControls();
    settingsOpenButton.OnClick(this, [this] { isSettingsPanelOpen ? CloseSettingsPanel() : OpenSettingsPanel(); });
    settingsCloseButton.OnClick(this, [this] { CloseSettingsPanel(); });
    settingsBgCloseButton.OnClick(this, [this] { CloseSettingsPanel(); });
    soundPanelOpenButton.OnClick(this, [this] { OpenSoundPanel(); });
    gameRulesOpenButton.OnClick(this, [this] {
        if (isSettingsPanelOpen) CloseSettingsPanelImmediate();
        OpenPage(*gameRulesPanel);
    });
    guideOpenButton.OnClick(this, [this] {
        if (isSettingsPanelOpen) CloseSettingsPanelImmediate();
        OpenPage(*guidePanel);
    });
    SetSettingsButtons(false);
    // Shown as heard, without setting them again: a level set would turn back on a switch that another game kept off.
    musicSlider->SetValueWithoutNotify(audio->MusicTargetVolume());
    sfxSlider->SetValueWithoutNotify(audio->SfxTargetVolume());
}

Routine Interface::WaitForInitialization() {
    double counted = 0;
    while (true) {
        if (game->IsInitialized() && !game->InitializationFailed()) {
            Play("music");
            co_return;
        }
        if (game->IsInitialized() || game->InitializationFailed() || counted >= options.initializationLimit) break;
        counted += Clock::DeltaTime();
        co_await NextFrame();
    }
    session->SetRaycastBlocker(false);
    session->EndInitWait();
    popups->ShowErrorPopup("Connection Error",
                           game->InitializationFailed() ? "Game failed to initialize."
                                                        : "Initialization timed out. Please check your connection.",
                           true);
}

// Readouts

void Interface::OnGameInitialized() {
    UpdateBetDisplay();
    UpdateBalanceDisplay();
    UpdateWinDisplay(0);
}

void Interface::UpdateBetDisplay() {
    const std::string total = FormatAmount(game->GetTotalPay());
    betAmountText->SetText(total);
    betAmountTextPortrait->SetText("TOTAL PAY : " + total);
    // The buttons look as usable as they are: the round takes a bet change only at rest, without autoplay.
    SetBetControlsEnabled(game->State() == GameState::Idle && !game->IsAutoPlaying());
    onBetShown.Raise();
}

void Interface::UpdateBalanceDisplay() { balanceText.SetText("BALANCE : " + FormatAmount(game->Balance())); }

int Interface::WinDecimalPlaces(double amount) {
    const std::string text = PlainAmount(std::abs(amount));
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : std::clamp(int(text.size() - point - 1), 0, 3);
}

void Interface::UpdateWinDisplay(double amount, std::optional<int> decimals) {
    if (decimals) currentWinDecimalPlaces = std::clamp(*decimals, 0, 3);
    currentWinDisplayValue = amount;
    const std::string text =
        options.winCountSeconds > 0 ? FormatFixed(amount, currentWinDecimalPlaces) : FormatAmount(amount);
    winAmountText->SetText(text);
    winAmountTextPortrait->SetText("WIN " + text);
    // Free games keep their running total up, also while it is nothing.
    const bool won = amount > 0 || game->InFreeGames();
    winTextObject.SetActive(won);
    goodLuckObject.SetActive(!won);
}

void Interface::AnimateWinUpdate(double target, float seconds) {
    winTween.Kill();
    target = std::max(target, 0.0);
    const int decimals = WinDecimalPlaces(target);
    currentWinDecimalPlaces = decimals;
    if (seconds <= 0 || std::abs(target - currentWinDisplayValue) < 1e-6) return UpdateWinDisplay(target, decimals);
    winTween = Tweens::Number(this, currentWinDisplayValue, target, seconds,
                              [this, decimals](double value) { UpdateWinDisplay(value, decimals); })
                   .SetEase(Ease::OutCubic)
                   .OnComplete([this, target, decimals] { UpdateWinDisplay(target, decimals); });
}

void Interface::UpdateJackpotDisplay(const JackpotValues& values) {
    grandJackpotText.SetText(FormatJackpotValue(values.grandJackpot));
    majorJackpotText.SetText(FormatJackpotValue(values.majorJackpot));
    minorJackpotText.SetText(FormatJackpotValue(values.minorJackpot));
    miniJackpotText.SetText(FormatJackpotValue(values.miniJackpot));
}

void Interface::DimJackpots(bool dimmed) {
    for (const Ref<Node>& holder : jackpotHolders) {
        CanvasGroup& group = holder->GetOrAdd<CanvasGroup>();
        // As bright as what a film of 45 % black leaves.
        group.alpha = dimmed ? 0.55f : 1;
        group.interactable = !dimmed;
    }
}

std::string Interface::FormatJackpotValue(const std::string& value) { return Kit::FormatJackpotValue(value); }

// The spin controls

void Interface::SetSpinStopButtonStates(bool spinning, bool interactable) {
    if (options.oneSpinButton) {
        // A mode that the game set stays until it sets another.
        if (IsExplicitMode(spinButtonMode)) return spinButton.SetInteractable(interactable);
        const SpinButtonMode mode = game->IsAutoPlaying() ? SpinButtonMode::AutoplayStop
                                    : spinning            ? SpinButtonMode::Stop
                                                          : SpinButtonMode::Spin;
        return ApplySpinButtonState(mode, interactable);
    }
    if (spinControlsHidden) return HideSpinControls(true);
    if (options.freeGamesShowSpin && game->InFreeGames()) spinning = interactable = false;
    if (game->IsAutoPlaying()) {
        spinButton.SetActive(false);
        stopButton.SetActive(false);
        autoSpinStopButton.SetActive(true);
        autoSpinStopButton.SetInteractable(interactable);
        return;
    }
    autoSpinStopButton.SetActive(false);
    spinButton.SetActive(!spinning);
    stopButton.SetActive(spinning);
    (spinning ? stopButton : spinButton).SetInteractable(interactable);
}

void Interface::HideSpinControls(bool hidden) {
    spinControlsHidden = hidden;
    if (!hidden) return;
    spinButton.SetActive(false);
    stopButton.SetActive(false);
    autoSpinStopButton.SetActive(false);
}

void Interface::SetBetControlsEnabled(bool enabled) {
    betPlusButton.SetInteractable(enabled);
    betMinusButton.SetInteractable(enabled);
}

void Interface::OnSpinStarted() {
    Play("spin-start");
    const bool freeGame = game->InFreeGames();
    SetSpinStopButtonStates(true, !freeGame);
    if (!freeGame) {
        SetBetControlsEnabled(false);
        settingsOpenButton.SetInteractable(true);
    }
    UpdateBalanceDisplay();
    if (!freeGame) {
        winTween.Kill();
        UpdateWinDisplay(0);
    }
    CloseAutoPlayPanelImmediate();
}

void Interface::DisableSpinButtonDuringStop() {
    if (options.oneSpinButton) return SetSpinStopButtonStates(true, false);
    spinButton.SetActive(false);
    const bool autoPlaying = game->IsAutoPlaying();
    stopButton.SetActive(!autoPlaying);
    autoSpinStopButton.SetActive(autoPlaying);
    (autoPlaying ? autoSpinStopButton : stopButton).SetInteractable(false);
}

void Interface::OnSpinStopping(const Outcome* result) {
    UpdateBalanceDisplay();
    if (!result) return;
    if (options.winCountSeconds > 0) AnimateWinUpdate(game->ShownWin(*result), options.winCountSeconds);
    else UpdateWinDisplay(game->ShownWin(*result));
}

void Interface::OnSpinCompleted(const Outcome* result) {
    // A counting readout is the count-up's until it ends.
    if (result && options.winCountSeconds <= 0) UpdateWinDisplay(game->ShownWin(*result));
    UpdateBalanceDisplay();
    EnableControlsAfterWinAnimation();
}

void Interface::DisableControlsDuringWinAnimation() {
    SetBetControlsEnabled(false);
    SetSpinStopButtonStates(false, false);
}

void Interface::EnableControlsAfterWinAnimation() {
    if (isSpecialWinActive) return;
    if (game->IsAutoPlaying()) return SetSpinStopButtonStates(true, true);
    if (game->InFreeGames()) return SetSpinStopButtonStates(true, false);
    EnableIdleControls();
}

void Interface::EnableIdleControls() {
    SetSpinStopButtonStates(false, true);
    SetBetControlsEnabled(true);
    settingsOpenButton.SetInteractable(true);
}

void Interface::SetFreeGamesButtonLock(bool locked) {
    for (const Twin<Button>* button : {&betPlusButton, &betMinusButton, &settingsOpenButton, &gameRulesOpenButton,
                                       &guideOpenButton, &soundPanelOpenButton})
        button->SetInteractable(!locked);
    if (!options.lobbyDuringFreeGames) return;
    if (locked && isSettingsPanelOpen) CloseSettingsPanelImmediate();
    settingsOpenButton.SetActive(!locked);
    freeGamesLobbyButton.SetActive(locked);
}

void Interface::SetSpinButtonMode(SpinButtonMode mode, bool interactable) {
    if (gameLogoObject && mode == SpinButtonMode::Spin) gameLogoObject->SetActive(true);
    if (gameLogoObject && mode == SpinButtonMode::FreeGamesStart) gameLogoObject->SetActive(false);
    if (mode == SpinButtonMode::Spin) UpdateWinDisplay(0);
    ApplySpinButtonState(mode, interactable);
}

void Interface::ApplySpinButtonState(SpinButtonMode mode, bool interactable) {
    struct Look {
        const char* icon;
        Color color;
    };
    static const std::array<Look, 6> looks{{{"rotate-cw", Assets::GetColor("button")},
                                            {"square-filled", Rgb(0xd83a2c)},
                                            {"", Rgb(0xd83a2c)},
                                            {"play", Rgb(0xe8930c)},
                                            {"hand-coins", Rgb(0xe8a80c)},
                                            {"hand-coins", Rgb(0xe8a80c)}}};
    spinButtonMode = mode;
    const Look& look = looks.at(std::size_t(mode));
    for (const Ref<Button>& button : spinButton) {
        Restyle(*button, ButtonStyle::Main(look.color));
        button->icon->SetSprite(*look.icon ? Assets::GetSprite(std::string("icon/") + look.icon) : Sprite());
        button->icon->GetNode().SetActive(*look.icon != 0);
        if (Node* hint = button->GetNode().Find("Hint", Search::All)) hint->SetActive(mode == SpinButtonMode::Spin);
        button->SetInteractable(interactable);
    }
    autoSpinRemainingObject.SetActive(mode == SpinButtonMode::AutoplayStop);
}

bool Interface::IsAwaitingPress() const {
    if (!IsExplicitMode(spinButtonMode)) return false;
    for (const Ref<Button>& button : spinButton)
        if (button->IsInteractable()) return true;
    return false;
}

void Interface::OnModeButtonPressed() {
    switch (spinButtonMode) {
    case SpinButtonMode::Stop: {
        if (!game->IsSpinning()) return;
        const double now = Clock::RealTime();
        if (now - lastRapidStopTime < options.rapidStopCooldown) return;
        lastRapidStopTime = now;
        Play("spin-button");
        return game->RequestStop();
    }
    case SpinButtonMode::AutoplayStop: return StopAutoPlayPressed();
    case SpinButtonMode::FreeGamesStart:
    case SpinButtonMode::FreeGamesTake:
    case SpinButtonMode::BigWinTake: {
        const SpinButtonMode mode = spinButtonMode;
        Play(mode == SpinButtonMode::FreeGamesStart ? "button" : "spin-button");
        if (mode != SpinButtonMode::BigWinTake) SetSpinButtonMode(mode, false);
        if (auto awaited = modePresses.extract(mode)) awaited.mapped().Set(true);
        return;
    }
    case SpinButtonMode::Spin: return PressSpin();
    }
}

void Interface::OnSpinButtonPressed() {
    if (options.oneSpinButton) return OnModeButtonPressed();
    PressSpin();
}

void Interface::PressSpin() {
    if (game->IsAutoPlaying()) return StopAutoPlayPressed();
    if (!game->IsSpinning()) game->RequestSpin();
}

void Interface::OnStopButtonPressed() {
    if (game->IsAutoPlaying()) return StopAutoPlayPressed();
    if (!game->IsSpinning()) return;
    const double now = Clock::RealTime();
    if (now - lastRapidStopTime < options.rapidStopCooldown) return;
    lastRapidStopTime = now;
    Play("spin-button");
    game->RequestStop();
}

void Interface::OnSpinButtonHeld() {
    if (!game->IsOpenForChoices() || spinButtonMode != SpinButtonMode::Spin) return;
    Play("button");
    OpenAutoPlayPanel();
}

void Interface::StopAutoPlayPressed() {
    Play("spin-button");
    game->StopAutoPlay();
}

void Interface::SetSpeedMode(SpinSpeed speed) {
    game->SetSpinSpeed(speed);
    UpdateSpeedButtonsVisibility(speed);
}

void Interface::BindSpeedControls() {
    if (options.oneSpeedButton) {
        normalSpeedButton.OnClick(this, [this] {
            Play("turbo");
            SetSpeedMode(SpinSpeed((int(game->Speed()) + 1) % 3));
        });
        return;
    }
    // Each press moves on to the next speed, and the button shows the speed now chosen.
    const std::array<std::pair<const Twin<Button>*, SpinSpeed>, 3> speeds{{{&normalSpeedButton, SpinSpeed::Turbo},
                                                                           {&turboSpeedButton, SpinSpeed::QuickSpin},
                                                                           {&quickSpeedButton, SpinSpeed::Normal}}};
    for (const auto& [button, next] : speeds)
        button->OnClick(this, [this, next] {
            Play("turbo");
            SetSpeedMode(next);
        });
}

void Interface::UpdateSpeedButtonsVisibility(SpinSpeed speed) {
    if (options.oneSpeedButton) {
        const auto& [icon, color] = speedLooks.at(std::size_t(speed));
        for (const Ref<Button>& button : normalSpeedButton) {
            Restyle(*button, ButtonStyle::Solid(color.value_or(Color::White.WithAlpha(0.16f))));
            button->icon->SetSprite(Assets::GetSprite(std::string("icon/") + icon));
        }
        return;
    }
    normalSpeedButton.SetActive(speed == SpinSpeed::Normal);
    turboSpeedButton.SetActive(speed == SpinSpeed::Turbo);
    quickSpeedButton.SetActive(speed == SpinSpeed::QuickSpin);
}

// Autoplay

void Interface::OnAutoPlayStarted() {
    UpdateAutoPlayCount();
    SetSpinStopButtonStates(true, true);
    SetBetControlsEnabled(false);
}

void Interface::UpdateAutoPlayCount() {
    const bool endless = game->AutoPlayTotalRounds() == -1 || game->AutoPlayRemainingRounds() < 0;
    autoSpinRemainingText.SetText(endless ? "∞" : std::to_string(game->AutoPlayRemainingRounds()));
}

void Interface::OnAutoPlayStopped() {
    if (options.oneSpinButton) {
        // The round under way finishes first; free games give the controls back at their end.
        if (game->IsSpinning() || game->HasPendingResult())
            return ApplySpinButtonState(SpinButtonMode::AutoplayStop, false);
        if (!game->InFreeGames()) EnableIdleControls();
        return;
    }
    autoSpinStopButton.SetActive(false);
    if (game->IsSpinning() || game->HasPendingResult()) {
        // The round under way finishes first.
        spinButton.SetActive(false);
        stopButton.SetActive(false);
        autoSpinStopButton.SetActive(true);
        autoSpinStopButton.SetInteractable(false);
        return;
    }
    EnableIdleControls();
}

// The host

void Interface::OnFocusChanged(std::string value) {
    const bool focused = value == "1";
    audio->SetMuteAll(!focused);
    if (session) session->HandleFocusChange(focused);
}

void Interface::OnFullscreenChanged(std::string value) {
    const bool expanded = value == "1";
    if (options.logsFullscreenMessages && options.fullscreenLog) return FollowFullscreenLogged(value, expanded);
    if (expanded == isExpanded) return;
    SetExpandShrinkButtons(expanded);
}

void Interface::OnFullscreenReported(bool expanded) {
    if (!options.fullscreenLog) return SetExpandShrinkButtons(expanded);
    FollowFullscreenLogged(expanded ? "1" : "0", expanded);
}

void Interface::FollowFullscreenLogged(const std::string& value, bool expanded) {
    options.fullscreenLog(value, expanded);
    if (expanded == isExpanded) return;
    SetExpandShrinkButtons(expanded);
    Log::Info("[UI] Button states synced to fullscreen: {0}", expanded ? "EXPANDED" : "SHRINK");
}

void Interface::SetExpandShrinkButtons(bool expanded) {
    isExpanded = expanded;
    expandButton.SetActive(!expanded);
    shrinkButton.SetActive(expanded);
    expandButton.SetInteractable(false);
    shrinkButton.SetInteractable(false);
}

void Interface::OpenQuitPopup() { popups->ShowExitGamePopup(); }

void Interface::CloseQuitPopup() { popups->OnExitGameNoClicked(); }

void Interface::OnExitButtonPressed() { popups->ShowExitGamePopup(); }

} // namespace Kit::Classic
