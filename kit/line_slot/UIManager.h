#pragma once

#include "kit/line_slot/FreeSpinPopup.h"
#include "kit/line_slot/Menu.h"
#include "kit/line_slot/Paytable.h"
#include "kit/line_slot/WinPopup.h"
#include "kit/popups/PlainPopups.h"
#include "kit/session/Session.h"
#include "kit/widgets/SoundToggles.h"

namespace Kit::LineSlot {

class UIManager;

/// What gives way when a popup opens by itself.
enum class PopupConflicts {
    None,
    /// Low balance hides the paytable and the settings, and free spins hide the settings. Link trouble hides all four.
    Standard,
    /// The same, and free spins hide the paytable too.
    Strict,
    /// One popup at a time: as strict, and a win popup too takes the place of the paytable and the settings.
    Single,
    /// Popups open over each other, but for a win popup, which takes the place of the paytable and the settings.
    WinOnly,
    /// One popup is current: each that opens, the free-spin award's too, closes whichever is up, but for the
    /// disconnection popup, which stays to the end, and for the popup that it was opened from (the settings under
    /// their "About"). The win popups show beside it.
    Current,
};

struct InterfaceOptions {
    PopupConflicts conflicts = PopupConflicts::Standard;
    /// The paytable's click as it opens and closes, in place of the other popups' "button".
    std::string paytableCue = "button";
    /// The paytable closes with that click; otherwise in silence, whatever the other popups do.
    bool paytableCloseClicks = true;
    /// The low-balance popup closes with the other popups' click; otherwise in silence.
    bool lowBalanceCloseClicks = true;
    /// Popups close with their click; otherwise every popup closes in silence.
    bool closeClicks = true;
    /// The reconnection and disconnection popups that the link's return closes close with their click too.
    bool steadyCloseClicks = true;
    /// A popup put away as another opens by itself (`IsGivingWay`), or by `PutAway`, closes with its click; otherwise
    /// in silence, the opening's own click alone heard.
    bool putAwayClicks = true;
    /// The popups that open by themselves, low balance, link trouble and another device, open with their click;
    /// otherwise in silence.
    bool selfOpeningClicks = true;
    /// The disconnection popup, opened again while it shows as the link is given up once more (a background time-out
    /// told again), clicks as its first opening did; otherwise a second opening is not heard.
    bool lostAgainClicks = false;
    /// Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    bool reopeningClicks = false;
    /// With `reopeningClicks`, the disconnection popup is left out: once it has shown, the player is on the way out
    /// and the link given up again opens nothing to hear.
    bool reopeningSparesLost = false;
    /// Every opening after the first is heard as the popup opened last closing again, with its click, before the
    /// opening's own click, whether that popup still shows or not: twice, where no popup's close clicked on the way.
    bool openingClosesLast = false;
    /// With `PopupConflicts::Current`, the win and free-spin popups take their turn as the current popup too: an
    /// award's opening puts away the popup that is up and is heard as every opening is (with `openingClosesLast`, as
    /// the popup opened last closing again, then its own click); a popup that opens over a shown award takes its place,
    /// the award's time running on; and the award's close at its time, heard whether anything is left to close or not,
    /// closes whichever popup is current then, itself or one opened over it. Under the disconnection popup
    /// (`lostHoldsPopups`) nothing gives way. The awards' own clicks (`WinPopupOptions::openingClicks`,
    /// `timedCloseClicks` and `skipClicks`, `FreeSpinPopupOptions::clicks`) are not played.
    bool awardsTakeTurns = false;
    /// The way out (the quit popup's yes, the disconnection's button) clicks as the player takes it; otherwise it
    /// leaves in silence.
    bool exitClicks = true;
    /// Music and sound have level sliders in place of switches; a level below `sliderMutesBelow` silences its group,
    /// and so does a level of nothing whatever it is: 0 leaves every other level heard.
    bool volumeSliders = false;
    float sliderMutesBelow = 0.1f;
    /// The music slider's level, and the music's, when the game starts; unset, the music keeps its own.
    std::optional<float> musicLevel = {};
    /// With these, the sliders hand their levels to the game's own sound in place of the template's levels; with
    /// `musicSlider`, `musicLevel` is only where the music slider starts.
    std::function<void(float)> musicSlider = {}, soundSlider = {};
    /// With these, the music and sound switches hand their state to the game's own sound in place of the template's
    /// switches.
    std::function<void(bool)> musicSwitch = {}, soundSwitch = {};
    /// How far the knobs of the music and sound switches slide between off and on; unset, as far as the switch's
    /// own track lets them.
    std::optional<float> switchTravel = {};
    /// The click of the sound switch turned on is heard: it plays as the sound comes back, as a click begun on a muted
    /// source is heard once the source is unmuted. Otherwise a switch clicks before it turns, unheard while the sound
    /// is off.
    bool soundOnClickHeard = false;
    /// Once the player has chosen to leave, the back key opens the quit popup no more.
    bool quitGuardedAfterExit = false;
    /// The window's focus and pause join the host's focus message: the game is in front while it is focused and not
    /// paused, and the sound and the session follow that alone, silently. The cabinet leaves them no source of their
    /// own.
    bool combinesFocus = false;
    /// With `combinesFocus`, each report of the window's focus or pause, and the host's message, is applied by its own
    /// value, as a host's message would be: the window gaining focus or resuming brings the game to the front, and
    /// losing focus or pausing sends it away, the other flag notwithstanding.
    bool eachReportApplies = false;
    /// With `combinesFocus`, the sound takes each report of the window's focus or pause by its own value, while the
    /// session joins the two as `eachReportApplies` has it: a resume with focus still away is heard.
    bool soundTakesEachReport = false;
    /// The interface takes the host's focus message; without it the message changes nothing and is not logged.
    bool takesHostFocus = true;
    /// The host's focus message is logged with what it makes of it: "OnFocusChanged: 0 (focused: False)".
    bool logsFocus = true;
    /// The window's focus and pause are logged as the host's focus message is: "1" as the window gains focus or
    /// resumes, "0" as it loses focus or pauses.
    bool logsWindowFocus = false;
    /// The window's pause alone is logged so, "0" as it pauses and "1" as it resumes; its focus is not.
    bool logsWindowPause = false;
    /// Each report of the window's focus or pause logs what it makes of the two, as the host's message is logged: "1"
    /// when the window is focused and not paused, "0" otherwise; with `combinesFocus`, so does the host's message.
    bool logsCombinedFocus = false;
    /// With `combinesFocus`, the host's focus message is still logged as it reads, whatever the window's state makes
    /// of it, in place of the line of `logsCombinedFocus`.
    bool logsHostFocus = false;
    /// With `combinesFocus`, the host's focus message is applied as it reads and leaves the window's own focus alone:
    /// the next report of the window's focus or pause joins the two flags as they were. Otherwise the message stands
    /// for the window's focus.
    bool hostFocusLeavesWindow = false;
    /// A focus change while the sound switch is off mutes everything, the music too, also one that brings the game to
    /// the front.
    bool soundOffHoldsMute = false;
    /// Whether a login on another device opens its popup.
    bool showsAnotherDevice = true;
    /// A link given up closes the reconnection popup as the disconnection popup comes; otherwise the reconnection popup
    /// stays up under it, with no close and no click on the way.
    bool lostClosesReconnection = false;
    /// While the disconnection popup shows, no popup closes, but what gives way to one that opens: the quit popup
    /// opened over it stays too (`PlainPopups::lostHoldsPopups`).
    bool lostHoldsPopups = false;
    /// With `lostHoldsPopups`, a close held back there is heard as a close; otherwise it is silent.
    bool heldCloseClicks = false;
    /// Each press on the way out logs its line: "Quit event: pressed Big_X button" for an exit button, and in the quit
    /// popup "quit event: pressed YES Button ", and, until the player has chosen to leave, "... NO Button " and
    /// "... Small_X Button ".
    bool logsWayOut = false;
    /// Without `logsWayOut`, the quit popup's yes alone logs its line.
    bool logsQuitYes = false;
    /// As the interface wakes it logs "Awaken The Game...", then the first click of its wake button,
    /// "Called The Game...".
    bool logsWake = false;
    /// Without `logsWake`, the first click of the wake button alone logs its line as the interface wakes.
    bool logsWakeClick = false;
    /// The text of an "About" popup, which opens from the settings.
    std::string about = {};
    WinPopupOptions winPopup = {};
    FreeSpinPopupOptions freeSpinPopup = {};
    /// The words of the system popups.
    PlainPopupOptions popups = {};
    /// The interface, for a game that overrides its steps: made on the popups' holder (`InterfaceOf<T>()`). Without
    /// one it is the plain `UIManager`.
    std::function<UIManager&(Node& holder, Session& session, AudioController& audio, const InterfaceOptions& options)>
        make = {};
};

/// The paytable's and the settings' buttons of a slot without a menu, by the game's names and at its places.
struct PopupButtons {
    std::string paytable = "Paytable_Button";
    Place paytableAt = {Anchor::TopRight, {-40, -32}, {92, 92}};
    /// Empty for none, where the settings have a button of the game's own.
    std::string settings = "Settings_Button";
    Place settingsAt = {Anchor::TopRight, {-150, -32}, {92, 92}};
    /// Settings of the game's own that the button opens, in place of the template's.
    Ref<Node> settingsPopup = {};
    /// Off for a paytable button whose click is the game's, as one that turns its pages back before it opens them.
    bool opensPaytable = true;
    /// Buttons on the screen that turn the music and the sound, each face showing whether it is on, for a game that
    /// has them in place of the settings' switches; empty for none.
    std::string music = {}, sound = {};
    Place musicAt = {}, soundAt = {};
};

/// The buttons of `PopupButtons`, for a game that does more with them.
struct PopupOpeners {
    Ref<Button> paytable, settings;
    Ref<SoundSwitch> music, sound;
};

/// Every popup of a line slot, and the way out of it. It never disables a button: the menu works while the reels spin.
class UIManager : public PlainPopups {
public:
    /// Adds, from the back: the session's input blocker, then the popups. The win and free-spin popups open over the
    /// paytable, the settings and whatever else `AddPopup` made, and under the system popups (see `Awards`).
    static UIManager& Build(Node& stage, Session& session, AudioController& audio, const InterfaceOptions& options);
    UIManager(Node& holder, Session& session, AudioController& audio, const InterfaceOptions& options);

    /// Where the menu and the way out usually stand: bottom right, its items rising above it; top left.
    static inline const Place menuCorner{Anchor::BottomRight, {-40, 42}, {92, 92}};
    static inline const Place exitCorner{Anchor::TopLeft, {40, -32}, {92, 92}};

    /// Closes each of `popups` that is up as one that gives way to a popup opening by itself (`IsGivingWay`): the
    /// step of a game whose popups give way by a rule of its own, with `PopupConflicts::None`, from `onOpened`.
    void PutAway(std::vector<Ref<Node>> popups);

    /// The usual menu: paytable, then settings.
    Menu& AddMenu(Node& parent, const Place& place = menuCorner, Vec2 step = {0, 125});
    /// A menu without items.
    Menu& AddEmptyMenu(Node& parent, const Place& place, Vec2 step);
    /// In place of the menu: a button of their own that opens the paytable, and one that opens the settings, each with
    /// its popup's click alone. The settings' opener is empty where `PopupButtons::settings` is. The music and sound
    /// buttons click and turn the sound as the settings' switches do.
    PopupOpeners AddPopupButtons(Node& parent, const PopupButtons& buttons = {});
    /// Opens the quit popup; one on a screen that covers the slot's takes a name of its own. The slot's own
    /// ("GameExit_Button") sets the place of the bonus's and the gamble's.
    void AddExitButton(Node& parent, const Place& place = exitCorner, std::string_view name = "GameExit_Button");
    /// A pick bonus or a gamble waits for the player over the slot's own exit, so it has one at the same place,
    /// wherever the game put the slot's, which asks first as the slot's does. `screen` covers the window, and the
    /// slot's own exit is added before it.
    void AddBonusExit(Node& screen) { AddExitButton(screen, wayOut, "GameExitBonus_Button"); }
    void AddGambleExit(Node& screen) { AddExitButton(screen, wayOut, "GameExitGamble_Button"); }
    void Opens(Button& button, Node& popup);
    /// A hidden card with a title and a close button, to be opened with `OpenPopup`.
    Node& AddPopup(std::string name, std::string title, Vec2 size);
    /// `shown(true)` as the paytable opens, and `shown(false)` as it closes, however it closes.
    void OnPaytable(Owner owner, std::function<void(bool open)> shown);

    /// The layer of the win and free-spin popups, also of a game's own: each shown child of it lies over the paytable,
    /// the settings and whatever else `AddPopup` made, and under the system popups. A game that shows one of its own
    /// calls `RaiseAwards` as it does.
    Node& Awards() const { return *awards; }
    void RaiseAwards();
    /// A win popup of the game's own in `Awards()`, in its look and with its sound, which rises over the rest of them
    /// as it opens.
    WinPopup& AddWinPopup(const WinPopupOptions& options);

    /// The back key's quit popup; `onQuitOpening` is raised just before it opens.
    void OpenQuitPopup() {
        if (IsQuitGuarded()) return;
        onQuitOpening.Raise();
        OpenPopup(*QuitPopup_Object);
    }
    /// What the platform's back key closes.
    virtual void CloseQuitPopup(Node& popup) { ClosePopup(popup); }
    void LowBalPopup() { OpenPopup(*LBPopup_Object); }
    void CallOnExitFunction();
    /// The host's message: "1" is focus gained, anything else focus lost.
    void OnFocusChanged(std::string value);
    /// The sound's and the music's groups take the level of their slider.
    void ChangeSound();
    void ChangeMusic();

    /// For a game whose quit popup clears the others first.
    Event<> onQuitOpening;
    Ref<Node> PaytablePopup_Object, SettingsPopup_Object;
    /// On a node of 1600 x 780 inside its popup, which the game fills.
    Ref<Paytable> paytable;
    Ref<WinPopup> winPopup;
    Ref<FreeSpinPopup> freeSpinPopup;
    /// With `volumeSliders`.
    Ref<Slider> Sound_slider, Music_slider;

protected:
    void Awake() override;
    /// The paytable, the settings and the win and free-spin popups, after the quit popup's close button.
    virtual void BuildPopups(const InterfaceOptions& options);
    /// The win and free-spin popups in `Awards()`.
    void BuildAwards(const InterfaceOptions& options);
    void BuildPaytable();
    void BuildSettings(const InterfaceOptions& options);
    /// The clicks of a popup that opens; by default that popup's click.
    virtual void PlayOpeningClick(const Ref<Node>& popup);
    /// The click of a popup that closes; by default that popup's click, but for the low balance's without
    /// `lowBalanceCloseClicks`, none without `closeClicks`, and none for one put away without `putAwayClicks`.
    virtual void PlayClosingClick(const Ref<Node>& popup);
    void PlayLastClosingAgain();
    /// A popup that opens by itself is putting away the panels that it takes the place of.
    bool IsGivingWay() const { return givingWay; }
    /// With `quitGuardedAfterExit`, the quit popup is barred: once the player has chosen to leave.
    virtual bool BarsQuit() const { return isExit; }
    /// The back key opens the quit popup no more.
    bool IsQuitGuarded() const { return quitGuardedAfterExit && BarsQuit(); }
    /// The music and sound switches of the settings, unless they have sliders.
    virtual void AddSoundSwitches(const InterfaceOptions& options);
    /// The sound of a music or sound switch turned: none.
    virtual void PlaySwitchClick() {}
    AudioController& Audio() const { return *audio; }
    /// Each report of a combined focus, with whether the game is in front, before the sound and the session take it.
    virtual void OnCombinedFocus(bool /*inFront*/) {}
    /// The log line of the host's focus message.
    static void LogFocus(std::string_view value, bool focused);

private:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    /// Tells the sound and the session whether the game is in front, when the focus is combined; `logged` where the
    /// host's message that brought it was logged as it read, so that it is told once.
    /// `report` is the value of the report just taken, for `eachReportApplies`.
    void ApplyFocus(bool report, bool logged = false);
    /// The sound and the session follow the game in front or not; the sound by `heard` where it is given.
    void ApplyFront(bool inFront, std::optional<bool> heard = {});
    /// The sound switch is on, the template's or one handed to the game's own sound.
    bool IsSoundOn() const;
    /// What a music or a sound switch tells as it turns: the template's sound, or the game's own.
    std::function<void(bool)> TellMusic();
    std::function<void(bool)> TellSound();
    void AddCloseButton(Node& popup);
    void HearQuitButtons();
    /// A press on the way out: `button` is the name of an exit button, or "Yes", "No" or "Close" in the quit popup.
    void OnWayOutPressed(std::string_view button);
    void ApplyLevel(float value, void (GameAudio::*setLevel)(float), void (GameAudio::*setOn)(bool));
    void HideConflicts(const Node& opened);
    /// With `PopupConflicts::Current`: every open popup closes but `kept`, the popup that `kept` is opened from, and
    /// the disconnection popup.
    void CloseAllBut(const Node* kept);
    void HideForFreeSpins();
    void HideForWin();
    /// With `awardsTakeTurns`: an award that opens as the current popup, and its close at its time.
    void OpenAward(Node& award);
    void CloseAwardInItsTurn(const Node& award);
    /// With `awardsTakeTurns`: the award opened last, if it still shows, hides without a sound, for the popup that
    /// takes its place.
    void HideCurrentAward();
    /// The disconnection popup shows already, with `lostHoldsPopups`, as `opened` opens.
    bool OpensUnderHold(const Ref<Node>& opened) const;
    /// Low balance, link trouble and another device: the popups that nobody's press opens.
    bool OpensByItself(const Ref<Node>& popup) const;
    /// The click of that popup's opening and closing.
    std::string_view ClickOf(const Ref<Node>& popup) const;

    Ref<Session> session;
    /// Where the slot's own exit stands.
    Place wayOut = exitCorner;
    bool givingWay = false;
    /// While a win popup puts the paytable and the settings away without `WinPopupOptions::putAwayClicks`.
    bool closesInSilence = false;
    /// With `openingClosesLast`: the popup opened last, the frame of the latest closing click, and that of the latest
    /// click of the popup opened last closing again.
    Ref<Node> lastOpened;
    std::optional<std::uint64_t> lastClosingClickFrame, closedAgainFrame;
    Ref<AudioController> audio;
    Ref<Node> awards;
    std::vector<Ref<Node>> menuPopups;
    /// Each popup that opens from inside another, with that other.
    std::vector<std::pair<Ref<Node>, Ref<Node>>> openedFrom;
    bool raisingAwards = false;
    PopupConflicts conflicts;
    bool quitGuardedAfterExit;
    bool logsWayOut;
    bool logsQuitYes;
    bool logsWake, logsWakeClick;
    bool combinesFocus, eachReportApplies, soundTakesEachReport, hostFocusLeavesWindow;
    bool takesHostFocus;
    bool logsFocus;
    bool logsWindowFocus;
    bool logsWindowPause;
    bool soundOffHoldsMute;
    /// The sound switch's state, when the switch is handed to the game's own sound.
    std::optional<bool> handedSoundOn;
    float sliderMutesBelow;
    std::function<void(float)> musicSlider, soundSlider;
    std::function<void(bool)> musicSwitch, soundSwitch;
    bool soundOnClickHeard;
    std::string paytableCue;
    bool paytableCloseClicks;
    bool lowBalanceCloseClicks;
    bool closeClicks;
    bool steadyCloseClicks;
    bool putAwayClicks, openingClosesLast, awardsTakeTurns;
    bool heldCloseClicks;
    bool selfOpeningClicks;
    bool exitClicks;
    bool logsCombinedFocus;
    bool logsHostFocus;
    bool applicationFocused = true, applicationPaused = false;
    bool isExit = false;
};

/// The interface of a game whose quit popup the back key no longer closes either, once it opens it no more
/// (`quitGuardedAfterExit`).
class KeptQuitUIManager : public UIManager {
public:
    using UIManager::UIManager;

    void CloseQuitPopup(Node& popup) override {
        if (&popup == QuitPopup_Object.Get() && IsQuitGuarded()) return;
        UIManager::CloseQuitPopup(popup);
    }
};

/// The interface of a game whose music and sound switches click as its buttons do.
class ClickingSwitchesUIManager : public UIManager {
public:
    using UIManager::UIManager;

protected:
    void PlaySwitchClick() override { Audio().PlayButtonAudio(); }
};

/// The interface of a game that places switches of its own in the settings, in place of the template's.
class OwnSwitchesUIManager : public UIManager {
public:
    using UIManager::UIManager;

protected:
    void AddSoundSwitches(const InterfaceOptions&) override {}
};

/// `InterfaceOptions::make` for a subclass of `UIManager` made like it.
template <class T> auto InterfaceOf() {
    return [](Node& holder, Session& session, AudioController& audio, const InterfaceOptions& options) -> UIManager& {
        return holder.Add<T>(holder, session, audio, options);
    };
}

} // namespace Kit::LineSlot
