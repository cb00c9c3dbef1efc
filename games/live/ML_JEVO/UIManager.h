#pragma once

#include "Room.h"
#include "kit/live_room/Widgets.h"

namespace Platform::Games::ML_JEVO {

/// What the error popup's button does.
enum class ErrorButton {
    /// "OK" closes it.
    Close,
    /// "OK" leaves the game: the game was never entered, so there is nothing to go back to.
    CloseAndLeave,
    /// "Exit" leaves the game.
    Exit,
};

/// The room's interface: the two screens, the top bars, the level buttons, the statistics and win ratios, the side
/// menu, the five popups, the profit pop and the loading screen. It decides nothing; the round loop and the session
/// call it, and it hands the player's choices back to the round loop. The platform's back key finds it by this name.
class UIManager : public Component {
public:
    UIManager(Room& room, Layers& layers);

    void SetupInitialData(const std::string& name, double balance, const Leaderboards& leaderboards,
                          const Wagers& wagers, const Bets& bets);
    void UpdateBalance(double balance);
    /// For a balance that is not known.
    void ClearBalance();
    void SetupWinRatios(const Wagers& wagers);
    void UpdateLobbyMinMaxDisplay();
    void UpdateLobbyPlayerCounts(int casual, int novice, int expert, int highRoller);
    void UpdateLobbyHotIndicators(int casual, int novice, int expert, int highRoller);
    void UpdateTotalPlayerCount(int count);
    void UpdatePlayerCountInLevel(int count);
    /// "Waiting..." for an empty one.
    void UpdateRoundId(const std::string& roundId);
    void ClearRoundId();
    void ShowHomeScreen();
    void ShowGameScreen();
    void HideAllScreens();
    void UpdateStats(const StatsResult& stats);
    void UpdateLeaderboards(const Leaderboards& leaderboards);
    bool IsLeaderboardAnimating() const;
    Routine WaitForLeaderboardAnimation();

    void ShowBettingPhase(int seconds);
    void ShowNextRound(int seconds);
    void UpdateTimer(int secondsRemaining);
    void UpdateNextRoundTimer(int seconds);
    void ShowBetLocked();
    void HideAllTimers();

    /// Only the profit or loss is shown.
    void ShowWinAnimation(double totalWin, double totalStake, double profitLoss);
    void ShowLoadingScreen(const std::string& message);
    void HideLoadingScreen();

    void ShowErrorPopup(const std::string& message, const std::string& title, ErrorButton button);
    void CloseErrorPopup(std::function<void()> then = {});
    void ShowAnotherDevicePopup();
    /// Closes by itself after `inGamePopupDisplayTime`; a new message restarts the wait.
    void ShowInGamePopup(const std::string& message);
    void ShowReconnectPopup();
    void CloseReconnectPopup();
    void ShowDisconnectPopup();
    void CloseDisconnectPopup();
    void ShowQuitPopup();
    void OpenQuitPopup() { ShowQuitPopup(); }
    void CloseQuitPopup();
    void ClosePopup(Node& popup);
    /// The host's focus message: "1" is focused.
    void OnFocusChanged(std::string focus);
    /// The platform's full-screen state, "1" when the window fills the screen; the indicators only show it.
    void OnFullscreenChanged(std::string state);
    /// The room menu at one of its sections, for the host and the scene's bindings.
    void OpenHistoryFromHome() { OpenMenu(true); }
    void OpenHistoryFromGame() { OpenMenu(true); }
    void OpenInfoFromHome() { OpenMenu(false); }
    void OpenInfoFromGame() { OpenMenu(false); }

    /// The parent of the quit popup, which the back key reads.
    Ref<Node> QuitPopup_Object;

    float panelSlideDuration = 0.3f;
    float buttonDropDuration = 0.5f;
    float buttonDropDelay = 0.1f;
    float panelSlideDistance = 500;
    float winHoldDuration = 1.2f;
    float winFlyDuration = 0.5f;
    float winFlyDistance = 200;
    float slideDistance = 1000;
    float slideDuration = 0.3f;
    float inGamePopupDisplayTime = 1;

private:
    /// A popup: a full-screen backdrop with the sliding card inside. Each has a slide of its own.
    struct Popup {
        Ref<Node> parent, card;
        Tween slide;
    };
    /// One level's button on the home screen.
    struct LevelButton {
        std::string level;
        Ref<Button> button;
        Ref<Label> count, minimum, maximum;
        Ref<Node> hot;
        Ref<Image> countBackground;
    };

    void Start() override;
    void OnDestroy() override;

    // Built once, each in its own file
    void BuildHomeScreen(Node& screen);
    void BuildTopBar(Node& bar);
    void BuildStatsPanel(Node& screen);
    void BuildSideMenu(Node& screen);
    void BuildPopups(Node& layer);
    void BuildLoadingScreen(Node& screen);
    void BuildProfitPop(Node& layer);

    void SlideIn(Popup& popup);
    void SlideOut(Popup& popup, std::function<void()> then = {});
    static void HideAtOnce(Popup& popup);
    void OnErrorOK();
    void SetExpandShrinkButtons();
    void OpenMenu(bool history);
    void OpenSideMenu();
    void CloseSideMenu();
    static void Click();
    void ShowAvatar();
    static void PopupSound();

    Room& room;
    Layers& layers;

    std::string playerName;
    std::optional<Wagers> gameWagers;
    std::optional<Bets> gameBets;
    bool isAnotherDeviceError = false;
    bool errorLeaves = false;

    // The home screen
    std::array<LevelButton, 4> levels;
    Ref<Label> TotalPlayers_Text, PlayerName_Text, PlayerBalance_Text;
    // The table screen
    Ref<Label> GamePlayerName_Text, GamePlayerId_Text, RoundId_Text, GameBalance_Text, PlayerCount_Text;
    Ref<Image> PlayerAvatar_HomeScreen, PlayerAvatar_GameScreen;
    std::vector<Sprite> playerAvatarSprites;
    int selectedAvatarIndex = -1;
    // The player's two sound switches, on both screens; the audio follows them.
    Ref<Toggle> homeMusic, homeEffects, gameMusic, gameEffects;
    // Statistics and win ratios
    Ref<Label> StatsRoundCount_Text;
    std::array<Ref<Label>, 6> StatsDice_Text;
    Ref<Label> StatsSmall_Text, StatsBig_Text, StatsOdd_Text, StatsEven_Text;
    Ref<Label> WRMainBets_Text, WRSingleMatch1_Text, WRSingleMatch2_Text, WRSingleMatch3_Text, WRSpecific2_Text,
        WRSpecific3_Text;
    std::array<Ref<Label>, 14> WRSum_Text;
    // The side menu
    Ref<Button> SideMenuOpen_Button, SideMenuClose_Button;
    Ref<Node> MenuPanel_Object, MenuPanelContainer_Object;
    std::vector<Ref<Node>> menuButtons;
    std::vector<Vec2> menuButtonOriginalPositions;
    Vec2 panelOriginalPosition{};
    // The full-screen indicators, which are never pressed: the expand one shows while the window is not full screen.
    Ref<Button> ExpandHome_Button, ShrinkHome_Button, ExpandMenu_Button, ShrinkMenu_Button;
    Live::LoggedFullscreen fullscreen{false};
    Tween menuBodyTween;
    std::vector<Tween> menuButtonTweens;
    // Popups
    Popup error, inGame, reconnect, disconnect, quit;
    Ref<Label> ErrorTitle_Text, ErrorMessage_Text, ErrorOKButton_Text, InGameMessage_Text;
    RoutineHandle inGamePopupRoutine;
    // The profit pop
    Ref<Node> WinPanel;
    Ref<Label> WinAmount_Text;
    Vec2 winPanelOriginalPos{};
    Tween winTween;
    // Loading
    Ref<Node> LoadingScreen_Object;
    Ref<Label> LoadingMessage_Text;
    std::vector<Tween> statPops;
};

} // namespace Platform::Games::ML_JEVO
