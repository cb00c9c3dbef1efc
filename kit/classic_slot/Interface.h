#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/classic_slot/FullscreenButtons.h"
#include "kit/classic_slot/JackpotRow.h"
#include "kit/classic_slot/Outcome.h"
#include "kit/classic_slot/Panels.h"
#include "kit/classic_slot/SpinControls.h"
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
    /// The sound panel's sliders stand at the kept levels, also where a switch kept off by another game silences one,
    /// for a game whose sliders set the level alone. Otherwise such a slider stands at nothing, where it is heard.
    bool slidersShowLevels = false;
    /// The cue of a press on the lobby button, before the exit popup opens with its own; empty plays none.
    std::string exitPressCue = "";
    /// While free games lock the menu (`SetFreeGamesButtonLock`), a lobby button stands in its place, so that the
    /// way out stays on screen.
    bool lobbyDuringFreeGames = false;
    /// Free games show the spin button, never usable, in place of the stop, also while their spins run.
    bool freeGamesShowSpin = false;
    /// The launcher's reports of full screen are logged, as kit/widgets' `LoggedFullscreen` writes them with the state
    /// "True" or "False", or in `fullscreenLine`, a game's own words; and with `logsFullscreenMessages` the host's
    /// messages too. Each change that a logged report makes to the buttons is logged as well.
    bool logsFullscreen = false;
    LoggedFullscreen::Line fullscreenLine = {};
    bool logsFullscreenMessages = false;
    /// Logged at each focus message, with the message at {0} and whether it is focus at {1} ("true" or "false") or {2}
    /// ("True" or "False"); empty logs nothing.
    std::string focusLine = "";
    /// One button "Speed" shows the speed chosen in its icon and colour, in place of one for each speed.
    bool oneSpeedButton = false;
    /// One spin button also stops, ends autoplay (with the rounds left on it) and, in the modes that the game sets
    /// (`SetSpinButtonMode`), starts free games and takes wins: no stop buttons stand beside it.
    bool oneSpinButton = false;
};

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
    /// The decimals of an amount rounded to three with halves to the even digit: 0 to 3, so 1.1205 needs 2.
    static int WinDecimalPlaces(double amount);
    void OnSpinStarted();
    /// The reels have settled: the server's balance, and the result's win.
    void OnSpinStopping(const Outcome* result);
    void OnSpinCompleted(const Outcome* result);
    void OnAutoPlayStarted();
    void OnAutoPlayStopped();
    void SetBetControlsEnabled(bool enabled);
    void UpdateJackpotDisplay(const JackpotValues& values) { jackpots.UpdateJackpotDisplay(values); }
    /// Dims the jackpot plates with a film that lies over the reels, and takes no presses on them meanwhile.
    void DimJackpots(bool dimmed) { jackpots.DimJackpots(dimmed); }
    /// Each jackpot plate, when pressed, asks the session for the pool that it is named after.
    void OpenJackpotsOnPress();
    void UpdatePingDisplay(const std::string& text) { pingText.SetText(text); }
    void UpdatePingDisplay(int milliseconds) { pingText.SetText(fmt::format("{} ms", milliseconds)); }
    std::string FormatAmount(double amount) const { return options.formatAmount(amount); }
    static std::string FormatJackpotValue(const std::string& value);
    void UpdateLineCountDisplay(int lines) { lineCountText.SetText(std::to_string(lines)); }

    // The spin button's modes, and free games

    void SetSpinButtonMode(SpinButtonMode mode, bool interactable);
    /// Leaves a mode that the game set, without changing the button yet: the next update of the spin state does.
    void ReleaseSpinButtonMode() { spin.spinButtonMode = SpinButtonMode::Spin; }
    /// The spin button waits for a start or a take. Also known by name, for whoever drives the game from outside.
    bool IsAwaitingPress() const { return spin.IsAwaitingPress(); }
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
    void OnFullscreenChanged(std::string value) { fullscreen.OnFullscreenChanged(value); }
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
    Future<bool> NextPress(SpinButtonMode mode) { return spin.modePresses[mode] = {}; }

    // Its pieces

    SpinControls spin{*this};
    Panels panels{*this};
    JackpotRow jackpots{*this};
    FullscreenButtons fullscreen{*this};

private:
    friend class SpinControls;
    friend class Panels;
    friend class JackpotRow;
    friend class FullscreenButtons;
    struct Layout;

    /// No spin under way and no autoplay: the spin, bet and settings buttons take presses again.
    void EnableIdleControls();
    void Play(std::string_view cue) { audio->Play(cue); }

    void Start() override;
    void OnDestroy() override;
    void BuildControls(Node& stage);
    void BuildControls(Node& root, const Layout& at);
    void Bind();
    Routine WaitForInitialization();

    InterfaceOptions options;
    Ref<GameAudio> audio;
    Ref<OCController> layout;
    Ref<GameManager> game;
    Ref<Session> session;
    Ref<PopupManager> popups;

    Twin<Button> spinButton, normalSpeedButton;
    Twin<Node> autoSpinRemainingObject;
    Twin<Label> balanceText, pingText, autoSpinRemainingText, lineCountText;
    Ref<Label> betAmountText, betAmountTextPortrait, winAmountText, winAmountTextPortrait;
    Tween winTween;
    double currentWinDisplayValue = 0;
    int currentWinDecimalPlaces = 0;
    Twin<Node> winTextObject, goodLuckObject;
    Twin<Button> betPlusButton, betMinusButton, stopButton, autoSpinStopButton;
    Twin<Button> turboSpeedButton, quickSpeedButton, expandButton, shrinkButton;
    Twin<Node> settingsPanel, autoPlayPanel;
    Twin<Button> settingsOpenButton, settingsCloseButton, settingsBgCloseButton, gameQuitButton;
    /// The lobby button that stands in for the locked menu during free games (`lobbyDuringFreeGames`).
    Twin<Button> freeGamesLobbyButton;
    Twin<Button> soundPanelOpenButton, gameRulesOpenButton, guideOpenButton, autoPlayCloseButton;
    std::map<int, Twin<Button>> autoPlayButtons;
};

} // namespace Kit::Classic
