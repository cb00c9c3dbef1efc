/*
 * Puts data on the interface's widgets and moves its panels and popups, which the build functions
 * called by the constructor have created beforehand. Start then binds the sound switches, picks an
 * avatar and leaves only the home screen and no popup showing. From there the public calls write
 * to labels that may be empty, pass timer and leaderboard work to the room's controllers, or slide
 * a popup through the shared SlideIn and SlideOut pair. Wagers and bets arrive once through
 * SetupInitialData and are kept, because the lobby's limits are computed from both. Each animation
 * kills its predecessor before it starts, so a repeated call restarts it from a known state.
 */
#include "UIManager.h"
#include "AudioManager.h"
#include "BetTimerController.h"
#include "GameManager.h"
#include "GameUtilities.h"
#include "LeaderboardController.h"
#include "MenuController.h"
#include "SocketIOManager.h"
#include "engine/base/Format.h"
#include "kit/live_room/Widgets.h"

namespace Platform::Games::ML_JEVO {
namespace {

// Methods are reached from outside by these strings, among them the host's focus and full-screen
// messages, so a renamed method must keep its string or the callers must change with it.
const auto uiInfo = Reflect<UIManager>("Platform.Games.ML_JEVO", "UIManager")
                        .Field("QuitPopup_Object", &UIManager::QuitPopup_Object)
                        .Method("OpenQuitPopup", &UIManager::OpenQuitPopup)
                        .Method("CloseQuitPopup", &UIManager::CloseQuitPopup)
                        .Method("ClosePopup", &UIManager::ClosePopup)
                        .Method("OnFocusChanged", &UIManager::OnFocusChanged)
                        .Method("OnFullscreenChanged", &UIManager::OnFullscreenChanged)
                        .Method("OpenHistoryFromHome", &UIManager::OpenHistoryFromHome)
                        .Method("OpenHistoryFromGame", &UIManager::OpenHistoryFromGame)
                        .Method("OpenInfoFromHome", &UIManager::OpenInfoFromHome)
                        .Method("OpenInfoFromGame", &UIManager::OpenInfoFromGame);

// An empty reference is skipped, so the update methods can run whether or not a given label was
// built.
void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

/// Whole amounts without decimals, others with at most two.
std::string Amount(double value) { return FormatNumber(value, value == std::floor(value) ? "F0" : "0.##"); }

} // namespace

// The top bar has to be built before the side menu: BuildSideMenu attaches a handler to
// SideMenuOpen_Button, which BuildTopBar creates. The builders also fill the references that Start
// and the update methods work on.
UIManager::UIManager(Room& parts, Layers& built) : room(parts), layers(built) {
    BuildHomeScreen(*layers.homeScreen);
    BuildTopBar(*layers.topBar);
    BuildStatsPanel(*layers.gameScreen);
    BuildSideMenu(*layers.sideMenu);
    BuildLoadingScreen(*layers.loadingScreen);
    BuildPopups(*layers.popups);
    BuildProfitPop(*layers.effects);
}

void UIManager::Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonClick();
}

void UIManager::PopupSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayPopupOpen();
}

// Runs on the finished widgets. The hiding at the end matters because the popups are built with
// their nodes active; SlideIn activates them again when they are needed.
void UIManager::Start() {
    if (AudioManager* audio = AudioManager::Instance()) {
        SoundToggles switches;
        for (const auto& [music, effects] : {std::pair{homeMusic, homeEffects}, std::pair{gameMusic, gameEffects}}) {
            // A screen takes part only with both of its switches, so the music and effects lists
            // stay paired.
            if (!music || !effects) continue;
            switches.music.Add(*music);
            switches.effects.Add(*effects);
        }
        audio->BindToggles(std::move(switches));
    }
    // The room menu's pair sits in its top corner, across from its close button.
    if (Node* menu = layers.menus->Find("GameMenu/MainArea", Search::All)) {
        // Both buttons share one position, since SetExpandShrinkButtons shows just one of them. If
        // the menu node is not found, both references stay empty and are skipped there.
        ExpandMenu_Button = RoundButton(*menu, "ExpandMenu", {.at = {-430, 650}, .size = {90, 90}, .icon = "maximize"});
        ShrinkMenu_Button = RoundButton(*menu, "ShrinkMenu", {.at = {-430, 650}, .size = {90, 90}, .icon = "minimize"});
    }
    SetExpandShrinkButtons();
    // The window's state is taken as it stands; only the platform's later reports are logged.
    fullscreen.Follow(this, [this](bool) { SetExpandShrinkButtons(); }, false);
    playerAvatarSprites = Assets::GetSprites("avatar");
    // Without any sprites the index stays at -1, which ShowAvatar and SetupInitialData check
    // before they index the list.
    if (!playerAvatarSprites.empty()) selectedAvatarIndex = Random::Range(0, int(playerAvatarSprites.size()));
    ShowAvatar();
    ShowHomeScreen();
    for (Popup* popup : {&error, &inGame, &reconnect, &disconnect, &quit}) HideAtOnce(*popup);
    if (MenuPanel_Object) MenuPanel_Object->SetActive(false);
}

// The completion of the profit pop and the in-game popup's waiting routine both use this object's
// members, so they are stopped before the members go away.
void UIManager::OnDestroy() {
    winTween.Kill();
    for (Popup* popup : {&error, &inGame, &reconnect, &disconnect, &quit}) popup->slide.Kill();
    inGamePopupRoutine.Stop();
}

// Data

void UIManager::SetupInitialData(const std::string& name, double balance, const Leaderboards& leaderboards,
                                 const Wagers& wagers, const Bets& bets) {
    playerName = name;
    // Both copies must be stored before UpdateLobbyMinMaxDisplay at the end, which returns early
    // while either is missing.
    gameWagers = wagers;
    gameBets = bets;
    SetText(PlayerName_Text, name);
    SetText(GamePlayerName_Text, name);
    SetText(GamePlayerId_Text, "ID: " + name);
    UpdateBalance(balance);
    // The local player is handed over before the lists, so the leaderboard already knows the name
    // and avatar when its first entries arrive.
    if (room.leaderboardController && selectedAvatarIndex >= 0)
        room.leaderboardController->SetLocalPlayer(name, playerAvatarSprites[std::size_t(selectedAvatarIndex)]);
    // With both lists empty the leaderboard is left as it is instead of being updated with
    // nothing.
    if (!leaderboards.richest.empty() || !leaderboards.winners.empty()) UpdateLeaderboards(leaderboards);
    UpdateLobbyMinMaxDisplay();
}

void UIManager::UpdateBalance(double balance) {
    SetText(PlayerBalance_Text, Amount(balance));
    SetText(GameBalance_Text, Amount(balance));
}

void UIManager::ClearBalance() {
    SetText(PlayerBalance_Text, "");
    SetText(GameBalance_Text, "");
}

// Small's ratio stands for all four main bets, which share one cell in the statistics panel.
void UIManager::SetupWinRatios(const Wagers& wagers) {
    SetText(WRMainBets_Text, wagers.main_bets.small.GetPayoutRatioString());
    SetText(WRSingleMatch1_Text, wagers.side_bets.single_match_1.GetPayoutRatioString());
    SetText(WRSingleMatch2_Text, wagers.side_bets.single_match_2.GetPayoutRatioString());
    SetText(WRSingleMatch3_Text, wagers.side_bets.single_match_3.GetPayoutRatioString());
    SetText(WRSpecific2_Text, wagers.side_bets.specific_2.GetPayoutRatioString());
    SetText(WRSpecific3_Text, wagers.side_bets.specific_3.GetPayoutRatioString());
    // The fourteen sums map to indexes 0 to 13: sum 4 goes to WRSum_Text[0] and sum 17 to
    // WRSum_Text[13]. BuildStatsPanel uses the same offset.
    for (int sum = 4; sum <= 17; ++sum)
        SetText(WRSum_Text[std::size_t(sum - 4)], wagers.op_bets.OfSum(sum)->GetPayoutRatioString());
}

// The minimum is the level's first chip, so the chip list has to start with its smallest. The
// maximum is the limit of the small bet at that level. A level without chips keeps its old texts.
void UIManager::UpdateLobbyMinMaxDisplay() {
    if (!gameWagers || !gameBets) return;
    for (const LevelButton& level : levels) {
        const std::vector<double>& chips = gameBets->Of(level.level);
        if (chips.empty()) continue;
        SetText(level.minimum, GameUtilities::FormatBetValue(chips.front()));
        SetText(level.maximum, GameUtilities::FormatBetValue(gameWagers->main_bets.small.GetMaxBet(level.level)));
    }
}

void UIManager::UpdateLobbyPlayerCounts(int casual, int novice, int expert, int highRoller) {
    // The order must match the `levels` array, which BuildHomeScreen fills as casual, novice,
    // expert, high roller.
    const std::array<int, 4> counts{casual, novice, expert, highRoller};
    for (std::size_t i = 0; i < levels.size(); ++i) SetText(levels[i].count, fmt::format("{} ", counts[i]));
    UpdateLobbyHotIndicators(casual, novice, expert, highRoller);
}

void UIManager::UpdateLobbyHotIndicators(int casual, int novice, int expert, int highRoller) {
    const std::array<int, 4> counts{casual, novice, expert, highRoller};
    const int highest = *std::ranges::max_element(counts);
    // A level is hot only when it alone has the highest count and that count is at least one.
    // Counts of 3, 7, 2, 0 mark the second level; 3, 7, 7, 1 mark none, and neither do four zeros.
    const bool single = std::ranges::count(counts, highest) == 1 && highest >= 1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const bool hot = single && counts[i] == highest;
        if (levels[i].hot) levels[i].hot->SetActive(hot && counts[i] > 0);
        if (!levels[i].countBackground) continue;
        // The count's label and icon are children of this background, so an empty level loses the
        // whole badge.
        levels[i].countBackground->GetNode().SetActive(counts[i] >= 1);
        levels[i].countBackground->SetSprite(hot ? "lobby/count-hot" : "lobby/count");
    }
}

void UIManager::UpdateTotalPlayerCount(int count) { SetText(TotalPlayers_Text, std::to_string(count)); }

void UIManager::UpdatePlayerCountInLevel(int count) { SetText(PlayerCount_Text, std::to_string(count)); }

void UIManager::UpdateRoundId(const std::string& roundId) {
    // An empty id means that a round is awaited, while ClearRoundId shows dashes for no round at
    // all.
    SetText(RoundId_Text, roundId.empty() ? "Waiting..." : "RoundID : " + roundId);
}

void UIManager::ClearRoundId() { SetText(RoundId_Text, "---"); }

void UIManager::HideAllScreens() {
    layers.homeScreen->SetActive(false);
    layers.gameScreen->SetActive(false);
}

void UIManager::ShowAvatar() {
    // A negative index means no sprite was loaded, and indexing the list with it would be out of
    // range.
    if (selectedAvatarIndex < 0) return;
    for (const Ref<Image>& avatar : {PlayerAvatar_HomeScreen, PlayerAvatar_GameScreen}) {
        if (avatar) avatar->SetSprite(playerAvatarSprites[std::size_t(selectedAvatarIndex)]);
    }
}

// Both screens are hidden first, so the two never show together whichever one was open.
void UIManager::ShowHomeScreen() {
    HideAllScreens();
    layers.homeScreen->SetActive(true);
    ShowAvatar();
}

void UIManager::ShowGameScreen() {
    HideAllScreens();
    layers.gameScreen->SetActive(true);
    ShowAvatar();
}

void UIManager::UpdateStats(const StatsResult& stats) {
    // Pops from the last update may still be running or waiting out their delay. They are dropped
    // before new ones are queued, so quick updates don't pile up.
    for (const Tween& pop : statPops) pop.Kill();
    statPops.clear();
    const auto pop = [this](const Ref<Label>& label, float delay) {
        if (!label) return;
        Node& node = label->GetNode();
        Tweens::Kill(node);
        // The scale is reset before the punch, because a pop cut short would otherwise leave its
        // enlarged size as the new resting size.
        node.SetScale(1);
        statPops.push_back(Tweens::PunchScale(node, 0.35f, 0.3f, 1, 0.5f).SetDelay(delay));
    };
    SetText(StatsRoundCount_Text, fmt::format("Last {} Rounds", stats.totalRounds));
    pop(StatsRoundCount_Text, 0);
    for (std::size_t face = 0; face < 6; ++face) {
        const Ref<Label>& text = StatsDice_Text[face];
        SetText(text, fmt::format("{}%", stats.dicePct[face]));
        // A face turns red from 18 percent up, so 18 is red and 17 is black. The colour is set on
        // both branches, which clears the red of an earlier update.
        if (text) text->SetColor(stats.dicePct[face] >= 18 ? Color{1, 0, 0, 1} : Color{0, 0, 0, 1});
        // The pops run through the panel as a wave: the heading at 0 s, the faces from 0.04 to
        // 0.24 s, and the four side figures below from 0.28 to 0.40 s.
        pop(text, 0.04f * float(face + 1));
    }
    const std::array<std::pair<const Ref<Label>*, int>, 4> sides{std::pair{&StatsSmall_Text, stats.smallPct},
                                                                 {&StatsBig_Text, stats.bigPct},
                                                                 {&StatsOdd_Text, stats.oddPct},
                                                                 {&StatsEven_Text, stats.evenPct}};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        SetText(*sides[i].first, fmt::format("{}%", sides[i].second));
        pop(*sides[i].first, 0.28f + 0.04f * float(i));
    }
}

void UIManager::UpdateLeaderboards(const Leaderboards& leaderboards) {
    if (room.leaderboardController) room.leaderboardController->UpdateLeaderboard(&leaderboards);
}

bool UIManager::IsLeaderboardAnimating() const {
    return room.leaderboardController && room.leaderboardController->IsAnimating();
}

Routine UIManager::WaitForLeaderboardAnimation() {
    // Without a controller the routine ends at once, so a caller that awaits it simply goes on.
    if (!room.leaderboardController) co_return;
    co_await room.leaderboardController->WaitForAnimationComplete();
}

// Timers

void UIManager::ShowBettingPhase(int seconds) {
    // Like the other timer calls below, this does nothing when the room has no timer controller.
    if (room.betTimerController) room.betTimerController->ShowBettingPhase(seconds);
}
void UIManager::ShowNextRound(int seconds) {
    if (room.betTimerController) room.betTimerController->ShowNextRound(seconds);
}
void UIManager::UpdateTimer(int seconds) {
    if (room.betTimerController) room.betTimerController->UpdateBettingTimer(seconds);
}
void UIManager::UpdateNextRoundTimer(int seconds) {
    if (room.betTimerController) room.betTimerController->UpdateNextRoundTimer(seconds);
}
void UIManager::ShowBetLocked() {
    if (room.betTimerController) room.betTimerController->ShowBetLocked();
}
void UIManager::HideAllTimers() {
    if (room.betTimerController) room.betTimerController->HideAll();
}

// The profit pop

void UIManager::ShowWinAnimation(double, double, double profitLoss) {
    if (!WinAmount_Text || !WinPanel) return;
    winTween.Kill();
    Node& panel = *WinPanel;
    // Position, scale and alpha are all reset here as well as on completion, since a killed run
    // may have stopped halfway up and half faded.
    panel.SetPosition(winPanelOriginalPos);
    panel.SetScale(0);
    CanvasGroup& group = panel.GetOrAdd<CanvasGroup>();
    group.alpha = 1;
    const bool whole = profitLoss == std::floor(profitLoss);
    const std::string number = FormatNumber(profitLoss, whole ? "F0" : "F2");
    // FormatNumber supplies the minus sign of a loss, so only a gain gets a sign added. 250 gives
    // "+250", -12.5 gives "-12.50", and zero gives "+0" in the colour of a gain.
    WinAmount_Text->SetText(profitLoss > 0 ? "+" + number : profitLoss < 0 ? number : "+0");
    WinAmount_Text->SetColor(profitLoss < 0 ? Rgb(0xff6b6b) : Rgb(0x7dff9a));
    WinAmount_Text->GetNode().SetActive(true);
    panel.SetActive(true);
    // The target is measured from the stored origin and not from the current position, so repeated
    // wins don't climb further each time.
    const float target = winPanelOriginalPos.y + winFlyDistance;
    winTween = Tweens::Sequence(panel)
                   .Append(Tweens::Scale(panel, 1.2f, 0.25f).SetEase(Ease::OutBack))
                   .Append(Tweens::Scale(panel, 1.f, 0.15f).SetEase(Ease::InOutSine))
                   .AppendInterval(winHoldDuration)
                   .Append(Tweens::MoveY(panel, target, winFlyDuration).SetEase(Ease::OutCubic))
                   .Join(Tweens::Scale(panel, 1.3f, winFlyDuration).SetEase(Ease::OutCubic))
                   .Join(Tweens::Fade(group, 0, 0.8f * winFlyDuration).SetEase(Ease::InQuad))
                   .OnComplete([this, &panel, &group] {
                       panel.SetActive(false);
                       WinAmount_Text->GetNode().SetActive(false);
                       panel.SetPosition(winPanelOriginalPos);
                       panel.SetScale(1);
                       group.alpha = 1;
                   });
}

// Loading

void UIManager::ShowLoadingScreen(const std::string& message) {
    if (!LoadingScreen_Object) return;
    SetText(LoadingMessage_Text, message);
    LoadingScreen_Object->SetActive(true);
}

void UIManager::HideLoadingScreen() {
    if (LoadingScreen_Object) LoadingScreen_Object->SetActive(false);
}

// Popups. Each slides on its own, so that one never strands another off screen.

void UIManager::SlideIn(Popup& popup) {
    if (!popup.parent || !popup.card) return;
    popup.slide.Kill();
    popup.parent->SetActive(true);
    // The popup opened last is drawn over the others in its layer.
    popup.parent->SetAsLastSibling();
    popup.card->SetActive(true);
    popup.card->SetPosition({-slideDistance, popup.card->Position().y});
    popup.slide = Tweens::MoveX(*popup.card, 0, slideDuration).SetEase(Ease::OutCubic);
}

// The card leaves to the right. The nodes are switched off only when the slide has ended, and
// `then` runs after that, so it finds the popup already hidden. For a popup without its nodes
// nothing happens and `then` is not called.
void UIManager::SlideOut(Popup& popup, std::function<void()> then) {
    if (!popup.parent || !popup.card) return;
    popup.slide.Kill();
    Node& card = *popup.card;
    Node& parent = *popup.parent;
    popup.slide = Tweens::MoveX(card, slideDistance, slideDuration)
                      .SetEase(Ease::InCubic)
                      .OnComplete([&card, &parent, then = std::move(then)] {
                          card.SetActive(false);
                          parent.SetActive(false);
                          if (then) then();
                      });
}

void UIManager::HideAtOnce(Popup& popup) {
    popup.slide.Kill();
    if (popup.parent) popup.parent->SetActive(false);
    if (popup.card) popup.card->SetActive(false);
}

void UIManager::ShowErrorPopup(const std::string& message, const std::string& title, ErrorButton button) {
    // The disconnect popup gives way without a slide, so the two don't cross on screen.
    if (disconnect.parent && disconnect.parent->IsActiveSelf()) HideAtOnce(disconnect);
    // OnErrorOK reads this when the button is pressed. It is set anew on each showing, so a choice
    // made for an earlier error does not carry over.
    errorLeaves = button != ErrorButton::Close;
    SetText(ErrorOKButton_Text, button == ErrorButton::Exit ? "Exit" : "OK");
    SetText(ErrorTitle_Text, title);
    SetText(ErrorMessage_Text, message);
    PopupSound();
    SlideIn(error);
}

void UIManager::CloseErrorPopup(std::function<void()> then) { SlideOut(error, std::move(then)); }

void UIManager::ShowAnotherDevicePopup() {
    // The button kind passed below would only close the popup; this flag makes the press leave the
    // game all the same.
    isAnotherDeviceError = true;
    ShowErrorPopup("Another device has logged in with your account.", "Another Login Detected", ErrorButton::Close);
}

void UIManager::OnErrorOK() {
    // Each flag is cleared as it is read, so the press acts on it once. When the first is set the
    // second is not read at all, which does no harm because ShowErrorPopup writes it again on the
    // next showing.
    if (std::exchange(isAnotherDeviceError, false) || std::exchange(errorLeaves, false)) {
        SetText(ErrorOKButton_Text, "OK");
        SlideOut(error);
        return room.gameManager->ExitGame();
    }
    SlideOut(error);
}

void UIManager::ShowInGamePopup(const std::string& message) {
    // The earlier wait has to end first, or it would slide out the new message before its own time
    // was up.
    inGamePopupRoutine.Stop();
    SetText(InGameMessage_Text, message);
    PopupSound();
    SlideIn(inGame);
    inGamePopupRoutine = StartRoutine([this]() -> Routine {
        co_await Wait(inGamePopupDisplayTime);
        SlideOut(inGame);
    });
}

void UIManager::ShowReconnectPopup() {
    PopupSound();
    SlideIn(reconnect);
}

void UIManager::CloseReconnectPopup() {
    // The check lets callers close the popup without knowing whether it is open; a slide is
    // started only for one that shows.
    if (reconnect.parent && reconnect.parent->IsActiveSelf()) SlideOut(reconnect);
}

void UIManager::ShowDisconnectPopup() {
    // Losing the connection for good replaces the attempt to restore it, so the reconnect popup
    // goes at once.
    if (reconnect.parent && reconnect.parent->IsActiveSelf()) HideAtOnce(reconnect);
    PopupSound();
    SlideIn(disconnect);
}

void UIManager::CloseDisconnectPopup() { SlideOut(disconnect); }

void UIManager::ShowQuitPopup() {
    PopupSound();
    SlideIn(quit);
}

void UIManager::CloseQuitPopup() { SlideOut(quit); }

void UIManager::ClosePopup(Node& popup) {
    // The quit popup has a slide of its own and must go through it; other nodes are just switched
    // off.
    if (&popup == QuitPopup_Object.Get()) return CloseQuitPopup();
    popup.SetActive(false);
}

void UIManager::OnFullscreenChanged(std::string state) { fullscreen.Report(state); }

void UIManager::OpenMenu(bool history) {
    if (!room.menuController) return;
    if (history) room.menuController->OpenMenuWithHistory();
    else room.menuController->OpenMenuWithInfo();
}

void UIManager::SetExpandShrinkButtons() {
    // Each pair shows exactly one button, chosen by the same state, so home screen and room menu
    // agree.
    const bool isExpanded = fullscreen.Expanded();
    const std::array<std::pair<Ref<Button>, bool>, 4> buttons{std::pair{ExpandHome_Button, !isExpanded},
                                                              {ShrinkHome_Button, isExpanded},
                                                              {ExpandMenu_Button, !isExpanded},
                                                              {ShrinkMenu_Button, isExpanded}};
    for (const auto& [button, shown] : buttons) {
        if (!button) continue;
        button->GetNode().SetActive(shown);
        button->SetInteractable(false);
    }
}

void UIManager::OnFocusChanged(std::string focus) {
    // Any message other than "1" counts as unfocused. The sound is muted to match and the socket
    // manager is told of each change.
    const bool focused = focus == "1";
    Log::Info("[UI] Focus changed: {}", focused ? "focused" : "not focused");
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMuteAll(!focused);
    room.socketManager->HandleFocusChange(focused);
}

} // namespace Platform::Games::ML_JEVO
