#pragma once

#include "kit/popups/PlainPopups.h"
#include "kit/row_slot/Cabinet.h"

namespace Kit::Row {

class SlotController;

/// The win tiers of `UpdateWinnings` and `ToggleWinPopup`.
enum Tier { SimpleWin = 0, BigWin = 1, SuperWin = 2, BonusWin = 3, MiniJackpot = 4 };

struct InterfaceOptions {
    /// The bonus-win tier shows its popup whatever the win; otherwise every tier waits for five bets.
    bool bonusTierAlwaysShows = true;
    /// Closing the popups scales the frame back to 1.
    bool closingScalesFrame = true;
    /// The sound controls record the player's choices in `isMute` and `isBgMute`, for the return of focus.
    bool recordsMuteFlags = true;
    /// The frame's scale in the bonus view.
    float bonusScale = 1;
    /// The rules and the sound panel close the menu that opened them; otherwise it stays open under them.
    bool popupsCloseMenu = true;
    std::string winSound = "bigwin";
    /// The steps of real time in which a win popup waits for its skip, twenty of them.
    float winPopupStep = 0.3f;
};

/// The one interface component of a game on this template. The slot controller calls it directly; the session and the
/// slot controller show popups only through `TogglePopup`. A game derives from it for its intro and what it adds.
class UIManager : public PlainPopups {
public:
    UIManager(Node& holder, const Cabinet& cabinet, const CabinetOptions& build, InterfaceOptions options = {});

    // Controls
    void StartSpinning();
    void TurboToggle();
    void ToggleButtonGrp(bool isActive);
    // Auto spin
    void OnATClick();
    void ChangeAutoView(int count);
    void StartAutoSpin();
    void OnATSlide(float value);
    void ToggleAutoSpin(bool isIncrement);
    void updateAutoCount(int count);
    void StoppingAutoSpin();
    /// When a run of auto spin has ended.
    virtual void StopAutoSpin();
    // Bet window
    void OnBetClick();
    void SetupBetWindow(std::vector<int> denoms, std::vector<int> betLevel);
    /// New lists for a bet window already set up: the level keeps its place (the reels in play) where the list reaches
    /// it, the denomination its value where the list offers it (else the highest below, else the least), and the bar
    /// shows the stake that the next spin sends.
    void ReplaceBetLists(std::vector<int> denoms, std::vector<int> betLevel);
    void OnBetChange(float value);
    void OnDenomChange(float value);
    void OnBetButton(bool isIncrement);
    void OnDenomButton(bool isIncrement);
    // Menu and panels
    void OnMenuClick();
    void OnRayCastClick();
    void CloseAllPopups();
    // Sound
    void ToggleSound(bool isActive);
    /// What the sound panel's switches tell, as they turn.
    void ToggleSoundSetting(bool on);
    void ToggleMusicSetting(bool on);
    void OpenSoundPanel();
    void CloseSoundPanel();
    // Rules and settings
    void OpenRulesPopup();
    void CloseRulesPopup();
    void OpenSettingsPopup();
    void CloseSettingsPopup();
    void NextPopup();
    void PreviousPopup();
    void ShowPopup(int index);
    /// The descriptions of the symbols "REDRESPIN", "ZERORESPIN" and "REELACTIVATION" of `paylines.symbols`, in any
    /// case, go to their labels of the rules.
    void PopulateSymbolsPayout(const Json& paylines);
    // Popups and exit
    void TogglePopup(Node& popup, bool isActive);
    void OpenQuitPopup();
    void CloseQuitPopup();
    /// The platform's back key: only the quit popup closes so.
    void ClosePopup(Node& popup);
    void CallOnExitFunction();
    void EnableLowBalance() { TogglePopup(*LBPopup_Object, true); }
    /// The balance label is the figure that decides.
    bool CheckBalance(double bet) const;
    void OnFocusChanged(std::string value);
    void UpdateMessageText(const std::string& text);

    // Win presentation
    void UpdateBalance(double balance);
    void UpdateTweenBalance(double bet);
    Routine UpdateWinnings(double balance, double winning, int which);
    virtual void ToggleWinPopup(bool isActive, double amount, int which);
    /// The amount of a win popup as it opens: by default it counts up from zero.
    virtual void ShowPopupAmount(SpriteNumberText& amount, double value) { amount.AnimateFromZero(value); }
    void AnimateWinText(Node& target, float startWait, float scaleUpDuration, float showDuration,
                        float scaleDownDuration);
    void ResetWinText();
    /// A winning reel: by default its veil (`Slots_image`) lifts.
    virtual void AddWinColor(int reel);
    /// Before a spin and after a win: by default every veil is back.
    virtual void resetWinColor();
    void ReconnectionPopup() { TogglePopup(*ReconnectPopup_Object, true); }
    void DisconnectionPopup();
    void CheckAndClosePopups();
    /// The number that the balance label shows.
    double ShownBalance() const;

    // Bonus screen
    void MoveToBonus();
    void MoveToSlot();
    void SetBonusInit(double major, double mini, double minor, double betamount);
    /// Each card's prize: `multipliers[k]` times the bet.
    void SetCardPrizes(const std::vector<double>& multipliers, double betamount);
    void setallBonusfalse();
    void BonusButtonToggle(bool toggle);
    /// Opens the decision buttons to one tap, for the offer now on show.
    void AllowDecision() { decisionTaken = false; }
    /// A decision tap is taken once for each offer, until `AllowDecision`; then `Decide` sends it.
    void OnTakeoutClicked();
    void OnTryagainClicked();
    /// Sends a decision with its sound. By default both play "tryagain" and disable the buttons until the next offer;
    /// taking the offer also scales the frame.
    virtual void Decide(bool accept);

    // Frame effects, panels, lock and headings
    void ScaleEffect();
    void SlowScaleStop(Node& target, float targetScale, float duration, std::function<void()> onComplete = {});
    void ScaleToNormal(Node& target, float duration, std::function<void()> onComplete = {});
    Routine InfoFadeLoop();
    Routine CrossFade(std::vector<Ref<Image>> outA, std::vector<Ref<Image>> outB, std::vector<Ref<Image>> inA,
                      std::vector<Ref<Image>> inB, float duration);
    static void SetAlpha(const std::vector<Ref<Image>>& images, float alpha);
    virtual void PlayLockedAnimation(bool isLocking);
    void GreenRespin(bool isActive);
    void RedRespin(bool isActive);
    Routine RedRespinRoutine();

    /// For the slot controller's own steps.
    const Cabinet& Scene() const { return cabinet; }

    Ref<SlotController> slotManager;
    std::array<Ref<Image>, 3> Slots_image;
    Color Disabled_Color = Rgb(0x2a2a2a, 0.72f);
    Color Win_Color = Rgb(0xffd75e);
    std::vector<int> availableBets, availableDenoms;
    int SpinCount = 0;
    int currentBet = 10;
    int currentIndex = 0;
    bool isAtOpen = false, isBetOpen = false, isMenuOpen = false;
    bool SkipWin = false;
    bool isExit = false;
    bool isMute = false, isBgMute = false;
    bool nativeFocused = true, nativePaused = false;
    float MoveDuration = 1.5f, ScaleDuration = 1;

protected:
    void Start() override;
    /// The intro; by default the controls are off for its length.
    virtual Routine PlayintroAnimation();
    /// After the bindings of the template's controls.
    virtual void Initialisation();
    void Click() const { audio->PlayButtonAudio(); }
    void Bind(Button& button, std::function<void()> action, bool clicks = true);
    /// The button `name` of one of the system popups does `action` instead of what the popups gave it.
    void RebindPopupButton(Node& popup, std::string_view name, std::function<void()> action, bool clicks = true);
    /// Keeps the win popups over the game's sheets and under the system popups.
    void StackWinPopups();

    Cabinet cabinet;
    const InterfaceOptions options;
    const Ref<Session> session;
    const Ref<AudioController> audio;
    Hud hud;
    Ref<Node> QuitPopup;
    Tween moveTween, scaleTween;
    Tween balanceTween, winTween;
    bool decisionTaken = false;
    /// The balance label shows a stake taken off that no balance of the server's has settled yet.
    bool isStakeShown = false;

private:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    bool IsSystemPopup(const Node& popup) const;
    void SlidePanel(Node& panel, bool isX, float to, std::function<void()> done);
    void ShowTurbo();
};

} // namespace Kit::Row
