#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/classic_slot/Outcome.h"
#include "kit/orientation/OCController.h"
#include "kit/session/Jackpots.h"
#include "kit/slot_client/JackpotPlates.h"
#include "kit/widgets/Twin.h"

namespace Kit {
class PopupManager;
class Session;
} // namespace Kit

namespace Kit::Classic {

class GameManager;

/// When the portrait layout's jackpot plates float.
enum class JackpotFloatRule {
    /// From the turn to the portrait layout on, through all its sizes; at rest in the landscape layout.
    WhilePortrait,
    /// In any window taller than wide, the turned landscape layout's too, from rest again at every size that the window
    /// is given, the same size given again included; at rest in a wide window.
    AnewAtEveryTallSize,
    /// From the start, in either layout, and never from rest again.
    Always,
};

struct InterfaceOptions {
    std::function<std::string(double)> formatAmount = PlainAmount;
    /// The rounds that the autoplay panel offers; -1 is without end.
    std::vector<int> autoPlayRounds = {10, 50, 100, 200, 500, -1};
    float holdDuration = 3;
    /// Real seconds in which a second stop press is ignored.
    float rapidStopCooldown = 1;
    /// Game seconds that the configuration may take.
    float initializationLimit = 20;
    /// Shows the stake's lines beside the bet, or whatever count the game gives, under this caption.
    bool showsLineCount = false;
    std::string lineCountCaption = "LINES";
    /// The win readout counts up to a landed win over so many seconds, every step with as many decimals as the win
    /// it counts to (up to three, none for a whole amount); otherwise it shows each win at once, as `formatAmount`
    /// writes it.
    float winCountSeconds = 0;
    /// How the portrait layout's jackpot plates float, each starting so many seconds after the one before.
    Slot::PlateFloat jackpotFloat = {};
    float jackpotFloatStagger = 0.15f;
    JackpotFloatRule jackpotFloatRule = JackpotFloatRule::WhilePortrait;
    /// The scale that the sound panel, which stands at 1.4, passes through as it closes before it shrinks away.
    float soundPanelCloseSwell = 1.5f;
    /// The cues of the rules and guide pages opening and closing; empty plays none.
    std::string pageOpenCue = "button", pageCloseCue = "button";
    /// The cue of the sound panel opening.
    std::string soundPanelOpenCue = "popup";
    /// The cue of a press on the lobby button, before the exit popup opens with its own; empty plays none.
    std::string exitPressCue = "";
    /// While free games lock the menu (`SetFreeGamesButtonLock`), a lobby button stands in its place, so that the
    /// way out stays on screen.
    bool lobbyDuringFreeGames = false;
    /// Free games show the spin button, never usable, in place of the stop, also while their spins run.
    bool freeGamesShowSpin = false;
    /// Logs a report of full screen: its value, "1" or "0", and whether it is full screen. With it, the change that a
    /// report makes to the buttons is logged as "[UI] Button states synced to fullscreen: EXPANDED" (or SHRINK). The
    /// launcher's reports are logged, and with `logsFullscreenMessages` the host's messages too.
    std::function<void(const std::string& value, bool expanded)> fullscreenLog = {};
    bool logsFullscreenMessages = false;
    /// One button "Speed" shows the speed chosen in its icon and colour, in place of one for each speed.
    bool oneSpeedButton = false;
    /// One spin button also stops, ends autoplay (with the rounds left on it) and, in the modes that the game sets
    /// (`SetSpinButtonMode`), starts free games and takes wins: no stop buttons stand beside it.
    bool oneSpinButton = false;
};

/// What the spin button does when pressed, where a game's interface lets it also stop, end autoplay, start free games
/// and take wins. The last three are set by the game, and stay until it sets another.
enum class SpinButtonMode { Spin, Stop, AutoplayStop, FreeGamesStart, FreeGamesTake, BigWinTake };

/// The readouts, buttons and panels of a classic slot, in a landscape and a portrait copy: the presses go to the
/// round, and the round tells it what to show. Its nodes are named for the controls ("Spin", "Balance", ...).
class Interface : public Component {
public:
    /// Adds the interface and builds its controls.
    static Interface& Build(Node& stage, OCController& layout, GameAudio& audio, InterfaceOptions options = {}) {
        Interface& made = stage.Add<Interface>(stage, layout, audio, std::move(options));
        made.BuildControls(stage);
        return made;
    }
    Interface(Node& stage, OCController& layout, GameAudio& audio, InterfaceOptions options);

    void Attach(GameManager& round, Session& link, PopupManager& popupManager);

    // What the round and the session tell it

    void OnGameInitialized();
    void UpdateBetDisplay();
    void UpdateBalanceDisplay();
    /// With decimals, the count-up's form keeps them for the amounts that follow.
    void UpdateWinDisplay(double amount, std::optional<int> decimals = {});
    /// Counts the win readout from what it shows to the target, with the target's decimals.
    void AnimateWinUpdate(double target, float seconds);
    /// The decimals of an amount rounded to three: 0 to 3.
    static int WinDecimalPlaces(double amount);
    void OnSpinStarted();
    void DisableSpinButtonDuringStop();
    /// The reels have settled: the server's balance, and the result's win.
    void OnSpinStopping(const Outcome* result);
    void OnSpinCompleted(const Outcome* result);
    void OnAutoPlayStarted();
    void OnAutoPlayStopped();
    void UpdateAutoPlayCount();
    /// The buttons of the spin controls for a spin under way or not; autoplay shows its stop and the rounds left.
    void SetSpinStopButtonStates(bool spinning, bool interactable);
    /// While a panel waits for a press of its own, no spin, stop or autoplay stop shows; once it is let go, the next
    /// state shows them again.
    void HideSpinControls(bool hidden);
    void SetBetControlsEnabled(bool enabled);
    void UpdateJackpotDisplay(const JackpotValues& values);
    /// Dims the jackpot plates with a film that lies over the reels, and takes no presses on them meanwhile.
    void DimJackpots(bool dimmed);
    /// Each jackpot plate, when pressed, asks the session for the pool that it is named after.
    void OpenJackpotsOnPress();
    void UpdatePingDisplay(const std::string& text) { pingText.SetText(text); }
    void UpdatePingDisplay(int milliseconds) { pingText.SetText(fmt::format("{} ms", milliseconds)); }
    std::string FormatAmount(double amount) const { return options.formatAmount(amount); }
    static std::string FormatJackpotValue(const std::string& value);
    void UpdateLineCountDisplay(int lines) { lineCountText.SetText(std::to_string(lines)); }
    /// The orientation that its events tell the jackpot plates' float of, from the first frame on.
    void FollowOrientation(OrientationChange& orientation);

    // The spin button's modes, and free games

    void SetSpinButtonMode(SpinButtonMode mode, bool interactable);
    /// Leaves a mode that the game set, without changing the button yet: the next update of the spin state does.
    void ReleaseSpinButtonMode() { spinButtonMode = SpinButtonMode::Spin; }
    SpinButtonMode Mode() const { return spinButtonMode; }
    /// The spin button waits for a start or a take. Also known by name, for whoever drives the game from outside.
    bool IsAwaitingPress() const;
    /// Locks the bet and the panels while free games run; the spin, speed, exit and jackpot buttons stay.
    void SetFreeGamesButtonLock(bool locked);
    void DisableControlsDuringWinAnimation();
    void EnableControlsAfterWinAnimation();
    /// A big win's popup is shown: the controls wait for it.
    bool isSpecialWinActive = false;
    /// Shown in the plain spin mode, and hidden while free games wait for their start.
    Ref<Node> gameLogoObject;

    // Messages that a host sends by name; "1" is yes

    void OnFocusChanged(std::string value);
    /// The buttons follow a change.
    void OnFullscreenChanged(std::string value);
    void OpenQuitPopup();
    void CloseQuitPopup();
    void OnExitButtonPressed();

    /// Where a game writes its paytable and its guide.
    Ref<Node> rulesContent, guideContent;
    /// Each named for its tier; a game decides what a press does.
    Twin<Button> jackpotButtons;
    /// After every bet display, for texts that follow the bet.
    Event<> onBetShown;
    /// The next press of the spin button in a mode that the game sets (`SetSpinButtonMode`): a start, a take. The
    /// press plays its sound and, but for a big win's take, leaves the button unusable before the wait ends.
    Future<bool> NextPress(SpinButtonMode mode) { return modePresses[mode] = {}; }

private:
    struct Layout;

    /// A spin button of the layout's size, which stays whole when unusable.
    Button& MainButton(Node& spin, std::string name, std::string icon, Color color, float size);
    /// The count of the autoplay's rounds left, over "STOP", on a button.
    void AddAutoPlayCount(Node& button);
    void ApplySpinButtonState(SpinButtonMode mode, bool interactable);
    static bool IsExplicitMode(SpinButtonMode mode) { return mode >= SpinButtonMode::FreeGamesStart; }
    /// The press of the spin button in its mode: a stop, an autoplay stop, a start or take that the game set, a spin.
    void OnModeButtonPressed();
    void StopAutoPlayPressed();
    void SetSpeedMode(SpinSpeed speed);
    /// No spin under way and no autoplay: the spin, bet and settings buttons take presses again.
    void EnableIdleControls();
    void Play(std::string_view cue) { audio->Play(cue); }

    Twin<Button> spinButton, normalSpeedButton;
    Twin<Node> autoSpinRemainingObject;

    void Start() override;
    void OnDestroy() override;
    void BuildControls(Node& stage);
    void BuildControls(Node& root, const Layout& at);
    void BuildJackpots(Node& root, const Layout& at);
    void BuildPanels(Node& stage, OCController& layout);
    Node& BuildPage(Node& stage, OCController& layout, const std::string& name, const std::string& title,
                    Ref<Node>& content);
    void Bind();

    void OnStopButtonPressed();
    void OnSpinButtonHeld();
    void OpenAutoPlayPanel();
    void CloseAutoPlayPanel();
    void CloseAutoPlayPanelImmediate();
    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void CloseSettingsPanelImmediate();
    void SetSettingsButtons(bool open);
    void OpenSoundPanel();
    void CloseSoundPanel();
    void OpenPage(Node& page);
    void ClosePage(Node& page);
    void SetExpandShrinkButtons(bool expanded);
    /// Beside the spin button of a layout, `size` wide: a stop button and an autoplay stop that counts the rounds left;
    /// or, on the one spin button, the rounds left.
    void BuildSpinControls(Node& spin, Button& spinner, float size);
    /// A press of the spin button: in its mode, with one spin button; otherwise it spins, or stops autoplay.
    void OnSpinButtonPressed();
    void PressSpin();
    /// The speed buttons of a layout, each `size` wide: one for each speed, of which one shows at a time, or the one.
    void BuildSpeedControls(Node& speed, float size);
    /// Binds the speed buttons: each press moves on to the next speed.
    void BindSpeedControls();
    /// What the speed buttons show for the speed chosen.
    void UpdateSpeedButtonsVisibility(SpinSpeed speed);
    /// The launcher reports full screen, or not: the expand and shrink buttons show which.
    void OnFullscreenReported(bool expanded);
    /// A report or a message of full screen, logged as `fullscreenLog` says.
    void FollowFullscreenLogged(const std::string& value, bool expanded);
    void LevitateJackpots(bool on);
    /// An orientation event: the plates float, or rest, as `jackpotFloatRule` says.
    void ApplyJackpotFloat(OrientationMode mode);
    Routine WaitForInitialization();
    Routine ScrollToTop(Ref<ScrollView> scroll);

    InterfaceOptions options;
    Ref<GameAudio> audio;
    Ref<OCController> layout;
    Ref<GameManager> game;
    Ref<Session> session;
    Ref<PopupManager> popups;

    Twin<Label> balanceText, pingText, autoSpinRemainingText, lineCountText;
    Ref<Label> betAmountText, betAmountTextPortrait, winAmountText, winAmountTextPortrait;
    Tween winTween;
    double currentWinDisplayValue = 0;
    int currentWinDecimalPlaces = 0;
    Twin<Node> winTextObject, goodLuckObject;
    Twin<Label> grandJackpotText, majorJackpotText, minorJackpotText, miniJackpotText;
    Twin<Button> betPlusButton, betMinusButton, stopButton, autoSpinStopButton;
    Twin<Button> turboSpeedButton, quickSpeedButton, expandButton, shrinkButton;
    Twin<Node> settingsPanel, autoPlayPanel;
    Twin<Button> settingsOpenButton, settingsCloseButton, settingsBgCloseButton, gameQuitButton;
    /// The lobby button that stands in for the locked menu during free games (`lobbyDuringFreeGames`).
    Twin<Button> freeGamesLobbyButton;
    Twin<Button> soundPanelOpenButton, gameRulesOpenButton, guideOpenButton, autoPlayCloseButton;
    std::map<int, Twin<Button>> autoPlayButtons;
    std::vector<Ref<Node>> portraitJackpots;
    /// Each layout's plates.
    std::vector<Ref<Node>> jackpotHolders;
    std::vector<Tween> jackpotTweens;
    bool jackpotsFloating = false;
    Ref<OrientationChange> orientation;
    Ref<Node> soundPanel, soundPanelRect, gameRulesPanel, guidePanel;
    Ref<Slider> musicSlider, sfxSlider;

    SpinButtonMode spinButtonMode = SpinButtonMode::Spin;
    /// Those awaited, by mode.
    std::map<SpinButtonMode, Future<bool>> modePresses;
    bool isExpanded = false;
    bool isSettingsPanelOpen = false;
    bool spinControlsHidden = false;
    double lastRapidStopTime = -99;
};

} // namespace Kit::Classic
