// What a classic slot's player sees and presses. InterfacePanels.cpp has what opens from the controls.

#include "kit/classic_slot/Interface.h"

#include "kit/classic_slot/GameManager.h"
#include "kit/popups/PopupManager.h"
#include "kit/session/HostFocus.h"
#include "kit/session/Session.h"
#include "kit/slot_client/JackpotPlates.h"
#include "kit/widgets/HoldHandler.h"
#include "kit/widgets/SpriteNumberFormatter.h"

namespace Kit::Classic {
namespace {

// Runs the on-screen side of a classic slot round: it builds each control twice, once per layout,
// passes presses to the round, and shows what the round reports. Attach must come before Start,
// which binds the presses and then waits for the init. A paid spin passes through OnSpinStarted,
// OnSpinStopping and OnSpinCompleted, and the last of these gives the controls back according to
// autoplay, free games or a big win. The win readout and its count-up share one shown amount and
// one number of decimals. The names reflected here are strings that outside callers use, so they
// must stay as they are even if the C++ names change.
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

// The node is not used here: building is a separate step, BuildControls, which the static Build
// runs right after adding the component. The options are moved in, so later changes to the
// caller's copy have no effect.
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
    // Both layouts are built up front and stay built, so a turn of the window only changes which
    // one is shown. Each pass adds its copy to the same twins, but the bet and win labels are
    // single references, one per layout. UpdateBetDisplay and UpdateWinDisplay write to both
    // without a check, so neither pass may be left out.
    for (const Layout* at : {&wide, &tall}) {
        Node& root = layout->ShowIn(at->isPortrait ? LayoutKind::Portrait : LayoutKind::Landscape,
                                    Group(stage, at->isPortrait ? "PortraitPanel" : "LandscapePanel"));
        jackpots.BuildJackpots(root, at->isPortrait, at->jackpots, at->jackpotSize);
        BuildControls(root, *at);
    }
    panels.BuildPanels(stage, *layout);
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
    // In portrait the bet buttons share their centre with the spin button: that is 230 wide, so it
    // reaches 115 out, while a 104 wide bet button at 232 begins at 180. In landscape they flank
    // the 200 wide bet readout instead: 88 wide at 150, they begin at 106, just outside its edge
    // at 100.
    const float betReach = at.isPortrait ? 232 : 150;
    betMinusButton.Add(disc(bet, "BetMinus", "minus", {-betReach, 0}));
    betPlusButton.Add(disc(bet, "BetPlus", "plus", {betReach, 0}));
    if (at.isPortrait) {
        // The stake mirrors the balance across the centre line: (-250, 55) becomes (250, 55), so
        // moving the balance in the portrait layout moves the stake with it.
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
    // Stands on the same spot as the win text. UpdateWinDisplay switches the two in opposite
    // directions, so that one of them shows at a time.
    goodLuckObject.Add(Text(win, "GoodLuck",
                            {.size = {at.isPortrait ? 900.0f : 440.0f, 80}, .text = "GOOD LUCK!", .style = goldOf(50)})
                           .GetNode());

    Node& spinNode = spot("SpinControls", Anchor::Bottom, at.spin);
    Button& spinner = spinButton.Add(
        SpinControls::MainButton(spinNode, "Spin", "rotate-cw", Assets::GetColor("button"), at.spinSize));
    spinner.GetNode().Add<HoldHandler>(options.holdDuration);
    spinner.icon->GetNode().SetY(16);
    Text(spinner.GetNode(), "Hint",
         {.at = {0, -at.spinSize * 0.26f},
          .size = {at.spinSize * 0.66f, 26},
          .text = "HOLD FOR AUTO",
          .style = TextStyle{.font = Font::Bold, .size = 17, .outline = {0.08f, Color::Black.WithAlpha(0.4f)}}});
    spin.BuildSpinControls(spinNode, spinner, at.spinSize);
    spin.BuildSpeedControls(spot("SpeedControls", Anchor::Bottom, at.speed), at.buttonSize);
    // Mirrors the status group: in landscape (870, -150) gives (-870, -150). Without the option no
    // readout is built in either layout.
    if (options.showsLineCount)
        lineCountText.Add(Readout(spot("Lines", Anchor::Top, at.status * Vec2(-1, 1)), "LineCount",
                                  {.size = {150, 76}, .caption = options.lineCountCaption, .text = "0"}));

    settingsBgCloseButton.Add(ButtonArea(root, "SettingsBgClose"));
    Node& menu = spot("Menu", Anchor::Bottom, at.menu);
    settingsOpenButton.Add(disc(menu, "SettingsOpen", "menu"));
    settingsCloseButton.Add(disc(menu, "SettingsClose", "x"));
    // Built hidden in the menu button's place. SetFreeGamesButtonLock swaps the two when free
    // games lock and unlock the menu.
    if (options.lobbyDuringFreeGames)
        freeGamesLobbyButton.Add(disc(menu, "FreeGamesLobby", "house")).GetNode().SetActive(false);
    // Half a button, used to line the list up with the menu button, whose centre is the origin
    // here. In landscape 88 / 2 = 44 puts the list at (-44, 84): flush with the button's left side
    // and 40 above its top.
    const float corner = at.buttonSize / 2;
    Node& list = settingsPanel.Add(
        Panel(menu, "SettingsPanel",
              {.anchor = Anchor::BottomLeft, .at = {-corner, corner + 40}, .size = {380, 464}, .blocksInput = true}));
    // Starts fully transparent, because opening the settings fades the list up from the alpha that
    // it has.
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

    // A copy of the theme's panel shape, so that rounding only the top corners changes this sheet
    // and not the other panels.
    Shape sheet = ThemeOf(root).panel;
    sheet.corners = Corners::Top;
    // Starts 600 below its open place, which is more than its height in either layout (330 and
    // 540). InterfacePanels.cpp slides it from and to the same height through autoPlayHiddenY, so
    // the two numbers must change together.
    Node& autoPlay = autoPlayPanel.Add(Panel(
        root, "AutoPlayPanel",
        {.anchor = Anchor::Bottom, .at = {0, -600}, .size = at.autoPlaySize, .style = sheet, .blocksInput = true}));
    Title(autoPlay, "Title", {.anchor = Anchor::Top, .at = {0, -30}, .size = {600, 80}, .text = "AUTOPLAY"});
    autoPlayCloseButton.Add(
        RoundButton(autoPlay, "Close", {.anchor = Anchor::TopRight, .at = {-28, -28}, .size = {80, 80}, .icon = "x"}));
    // Sized for the six default choices. Landscape puts them in one row: 6 * 196 + 5 * 22 = 1286,
    // within 1400 - 60 = 1340. Portrait makes two rows of three: 3 * 290 + 2 * 22 = 914 within 980
    // across, and 2 * 150 + 28 = 328 within 400 down. In landscape a seventh choice would start a
    // second row, needing 288 where 190 is free.
    const Vec2 cell = at.isPortrait ? Vec2(290, 150) : Vec2(196, 130);
    Node& choices = Grid(autoPlay, "Choices",
                         {.anchor = Anchor::Fill,
                          .at = {0, -50},
                          .size = {-60, -140},
                          .cell = cell,
                          .spacing = {22, 28},
                          .columns = at.autoPlayColumns,
                          .align = Anchor::Center});
    // The number of rounds is also the map's key: the first layout's pass creates the entry and
    // the second adds its copy to it. A negative number means without end and needs a name of its
    // own, as the infinity sign is only its label.
    for (const int rounds : options.autoPlayRounds) {
        const std::string text = rounds < 0 ? "∞" : std::to_string(rounds);
        autoPlayButtons[rounds].Add(TextButton(choices, rounds < 0 ? "AutoEndless" : "Auto" + text,
                                               {.size = cell, .text = text, .fontSize = 60, .radius = 28}));
    }
}

// Keeps references to the three objects that most other methods use without a check, so this has
// to run before Start, before any message from the host and before OpenJackpotsOnPress.
void Interface::Attach(GameManager& round, Session& link, PopupManager& popupManager) {
    game = round;
    session = link;
    popups = popupManager;
    // A session whose window reports come through the game (`FocusSource::ApplicationViaGame`) hands each of them here
    // as the host's message would come: the sound and the wait in the background follow it.
    link.onApplicationFocus.Add(this, [this](bool focused) { OnFocusChanged(focused ? "1" : "0"); });
}

// Needs the session, so it may be called only after Attach.
void Interface::OpenJackpotsOnPress() { Slot::OpenJackpotsOnPress(jackpotButtons, *session); }

// Puts the controls in their resting state before the init is known: panels closed, no autoplay
// stop, the spin button as it is between rounds. The wait for the init then runs beside the game
// as a routine, so Start itself returns at once.
void Interface::Start() {
    Bind();
    fullscreen.Start(*this);

    panels.CloseAll();
    autoSpinStopButton.SetActive(false);
    spin.SetSpinStopButtonStates(false, true);
    spin.UpdateSpeedButtonsVisibility(game->Speed());
    pingText.SetText("-- ms");
    StartRoutine(WaitForInitialization());
    jackpots.Start();
}

// The count-up's callbacks hold a plain pointer to this object, so the tween has to end with it;
// the floating plates are brought to rest as well.
void Interface::OnDestroy() {
    jackpots.LevitateJackpots(false);
    winTween.Kill();
}

void Interface::Bind() {
    betPlusButton.OnClick(this, [this] { game->bets.IncreaseBet(); });
    betMinusButton.OnClick(this, [this] { game->bets.DecreaseBet(); });
    spin.Bind();
    // Both ways out act alike: the optional cue first, then the same call that the host can make
    // by name.
    for (const Twin<Button>* exit : {&gameQuitButton, &freeGamesLobbyButton})
        exit->OnClick(this, [this] {
            if (!options.exitPressCue.empty()) Play(options.exitPressCue);
            OnExitButtonPressed();
        });
    // The press only gives its click here; which of the two buttons is shown follows the host's
    // report of full screen.
    expandButton.OnClick(this, [this] { Play("button"); });
    shrinkButton.OnClick(this, [this] { Play("button"); });
    panels.Bind();
}

// Looks at the init once a frame until it is there, has failed, or the limit is used up. Success
// is tested first, so an init that is there on the frame that reaches the limit still counts. With
// the default of 20, frames of 0.5 seconds would give up on the forty-first look, when 40 * 0.5 =
// 20 has been counted. An init marked both read and failed is treated as failed.
Routine Interface::WaitForInitialization() {
    double counted = 0;
    while (true) {
        if (game->init.IsInitialized() && !game->init.InitializationFailed()) {
            Play("music");
            co_return;
        }
        if (game->init.IsInitialized() || game->init.InitializationFailed() || counted >= options.initializationLimit)
            break;
        counted += Clock::DeltaTime();
        co_await NextFrame();
    }
    // Everything from here on is the failure path. The input blocker and the session's own wait
    // are ended before the popup opens, so that neither is still in force while the player has to
    // answer it.
    session->SetRaycastBlocker(false);
    session->EndInitWait();
    popups->ShowErrorPopup("Connection Error",
                           game->init.InitializationFailed()
                               ? "Game failed to initialize."
                               : "Initialization timed out. Please check your connection.",
                           true);
}

// Readouts

void Interface::OnGameInitialized() {
    // The bet and the balance come from the round, which must therefore have taken its init before
    // this call. The win starts at nothing, which shows the good luck text unless free games are
    // running.
    UpdateBetDisplay();
    UpdateBalanceDisplay();
    UpdateWinDisplay(0);
}

void Interface::UpdateBetDisplay() {
    const std::string total = FormatAmount(game->bets.GetTotalPay());
    betAmountText->SetText(total);
    betAmountTextPortrait->SetText("TOTAL PAY : " + total);
    // The buttons look as usable as they are: the round takes a bet change only at rest, without autoplay.
    SetBetControlsEnabled(game->State() == GameState::Idle && !game->autoPlay.IsAutoPlaying());
    // Raised last, so that listeners find the new bet on screen and the buttons already set.
    onBetShown.Raise();
}

void Interface::UpdateBalanceDisplay() { balanceText.SetText("BALANCE : " + FormatAmount(game->Balance())); }

// Rounds first, so that the noise of binary fractions does not count as decimals: 2.5 gives 1, 12
// gives 0 and 0.125 gives 3. The sign does not matter.
int Interface::WinDecimalPlaces(double amount) {
    return SpriteNumberFormatter::DecimalsUsed(RoundHalfEven(std::abs(amount), 3), 3);
}

// The one place that writes the win. It keeps the amount unrounded, as the next count-up starts
// from it. When wins count up, the text has a fixed number of decimals, so that the digits do not
// jump about: on the way to 12.5, the amount 11 is written with one decimal, as 11.0.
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

// Ends a count under way and goes on from the amount it had reached, so a new target does not jump
// back to the start. A target below zero counts as zero, and one below the shown amount counts
// down. Without a duration, or with less than a millionth to go, the target is shown at once.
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

// The qualifier is needed: without it the name would find this member first, and it would call
// itself without end.
std::string Interface::FormatJackpotValue(const std::string& value) { return Kit::FormatJackpotValue(value); }

// The spin controls

void Interface::SetBetControlsEnabled(bool enabled) {
    betPlusButton.SetInteractable(enabled);
    betMinusButton.SetInteractable(enabled);
}

// A paid spin clears the last win and locks the bet, but leaves the settings usable. A free game
// does neither: its running total stays on screen, and its locks are the business of
// SetFreeGamesButtonLock.
void Interface::OnSpinStarted() {
    Play("spin-start");
    const bool freeGame = game->InFreeGames();
    spin.SetSpinStopButtonStates(true, !freeGame);
    if (!freeGame) {
        SetBetControlsEnabled(false);
        settingsOpenButton.SetInteractable(true);
    }
    UpdateBalanceDisplay();
    if (!freeGame) {
        // The count-up has to end before the readout is cleared, or its next step would write the
        // old win over the zero.
        winTween.Kill();
        UpdateWinDisplay(0);
    }
    panels.CloseAutoPlayPanelImmediate();
}

// Without a result only the balance is refreshed and the win stays as it is. With one, the win
// shown is what the round's ShownWin makes of it, the same amount that OnSpinCompleted shows
// later.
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
    spin.SetSpinStopButtonStates(false, false);
}

// The order of the tests decides who owns the buttons. A big win comes first and enables nothing,
// so this has to be called again once isSpecialWinActive is cleared. Autoplay comes before free
// games, so autoplay that runs during free games keeps its stop usable, while free games alone do
// not.
void Interface::EnableControlsAfterWinAnimation() {
    if (isSpecialWinActive) return;
    if (game->autoPlay.IsAutoPlaying()) return spin.SetSpinStopButtonStates(true, true);
    if (game->InFreeGames()) return spin.SetSpinStopButtonStates(true, false);
    EnableIdleControls();
}

void Interface::EnableIdleControls() {
    spin.SetSpinStopButtonStates(false, true);
    SetBetControlsEnabled(true);
    settingsOpenButton.SetInteractable(true);
}

void Interface::SetFreeGamesButtonLock(bool locked) {
    for (const Twin<Button>* button : {&betPlusButton, &betMinusButton, &settingsOpenButton, &gameRulesOpenButton,
                                       &guideOpenButton, &soundPanelOpenButton})
        button->SetInteractable(!locked);
    if (!options.lobbyDuringFreeGames) return;
    // Has to come before the menu button is hidden: closing the settings shows that button again,
    // which would leave it standing together with the lobby button.
    if (locked && panels.isSettingsPanelOpen) panels.CloseSettingsPanelImmediate();
    settingsOpenButton.SetActive(!locked);
    freeGamesLobbyButton.SetActive(locked);
}

// Only two modes touch the logo; any other leaves it as it was, and a game without one is skipped.
// Going back to the plain spin mode also clears the win, so a win that should stay on screen must
// be shown after this call.
void Interface::SetSpinButtonMode(SpinButtonMode mode, bool interactable) {
    if (gameLogoObject && mode == SpinButtonMode::Spin) gameLogoObject->SetActive(true);
    if (gameLogoObject && mode == SpinButtonMode::FreeGamesStart) gameLogoObject->SetActive(false);
    if (mode == SpinButtonMode::Spin) UpdateWinDisplay(0);
    spin.ApplySpinButtonState(mode, interactable);
}

// Autoplay

void Interface::OnAutoPlayStarted() {
    spin.UpdateAutoPlayCount();
    spin.SetSpinStopButtonStates(true, true);
    SetBetControlsEnabled(false);
}

void Interface::OnAutoPlayStopped() {
    // With one button the spin button itself shows the ending autoplay, unusable, until the round
    // is done. A result that is still pending counts as a round under way, also when the reels
    // have stopped. The controls then come back through EnableControlsAfterWinAnimation.
    if (options.oneSpinButton) {
        // The round under way finishes first; free games give the controls back at their end.
        if (game->IsSpinning() || game->HasPendingResult())
            return spin.ApplySpinButtonState(SpinButtonMode::AutoplayStop, false);
        if (!game->InFreeGames()) EnableIdleControls();
        return;
    }
    // Hidden first for the case at rest. While a round is still under way it is shown again below,
    // but unusable, in place of the spin and stop buttons.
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

void Interface::OnFocusChanged(std::string value) { ForwardFocus(value, *audio, session.Get(), options.focusLine); }

void Interface::OpenQuitPopup() { popups->ShowExitGamePopup(); }

// Takes the same path as the player's No, so a close by the host and one by a press end alike.
void Interface::CloseQuitPopup() { popups->OnExitGameNoClicked(); }

void Interface::OnExitButtonPressed() { popups->ShowExitGamePopup(); }

} // namespace Kit::Classic
