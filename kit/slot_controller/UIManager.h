#pragma once

#include "kit/popups/PlainPopups.h"
#include "kit/session/Session.h"
#include "kit/slot_controller/AudioController.h"
#include "kit/slot_controller/Hud.h"

namespace Kit::Controller {

struct InterfaceOptions {
    HudOptions hud = {};
    std::string buttonSound = "button";
    /// Otherwise it stays under the disconnection popup.
    bool lossHidesReconnection = false;
    /// A link steady again (a connect after an earlier one) closes the disconnection popup too, not only the
    /// reconnection popup.
    bool steadyClosesDisconnection = false;
    /// Lets the back key close the quit popup over the disconnection popup.
    bool quitPopupAlwaysCloses = true;
    /// A close that names its popup plays the button's sound: the back key's close of the quit popup, and the return of
    /// the link as it closes the reconnecting and the disconnection popups.
    bool namedClosesSound = false;
    /// A tap on the backdrop that closes the paytable plays the button's sound.
    bool backdropSounds = false;
    /// The quit popup's opening plays the button's sound itself, also when the back key opens it; the exit button
    /// adds none of its own.
    bool quitPopupSounds = false;
    /// The return of focus leaves every sound silent while the player has the sounds switched off.
    bool soundsOffHoldFocusMute = false;
    /// Once the way out has begun, the quit popup no longer opens and no popup closes by name; otherwise the back key
    /// goes on opening and closing the quit popup until the game has gone.
    bool exitLocksPopups = true;
    /// With `exitLocksPopups`, a popup named to close stays too; off, the back key still closes the quit popup on the
    /// way out, though it no longer opens it.
    bool exitLocksCloseByName = true;
    /// A popup that opens closes the one opened before it, unless the disconnection popup shows, under which they pile
    /// up; otherwise each stays open under the ones that come after it.
    bool onePopupAtATime = false;
    /// The quit popup's NO closes it over the disconnection popup too; off, it closes nothing while that popup shows,
    /// as no close without a popup does then, and the back key is the way back from the question.
    bool quitNoClosesOverLoss = true;
    /// The OK of the low-balance and the disconnection popups plays the button's sound; off, it only closes its popup
    /// or leaves the game.
    bool noticesClick = true;
    /// As the interface wakes it raises the click of its wake button once, to which it adds a listener that writes
    /// this line; without one it has no wake button.
    std::string wakeClickLine = {};
    /// A host's focus message writes the text it brought and what it made of it.
    bool logsFocusMessages = true;
    /// A host's focus message is the application's focus, which the interface keeps with the pause: after each focus
    /// or pause report and each message, the mute and the session's background watch take whether the game is
    /// focused and not paused. Otherwise the message alone gives them the focus it brought.
    bool focusMessageKeepsPause = false;
};

/// The popups, the sound buttons and the way out. The platform's back key finds it as "UIManager".
class UIManager : public PlainPopups {
public:
    UIManager(Node& holder, Session& session, AudioController& audio, const Hud& hud, InterfaceOptions options);

    /// The button plays its sound (by default the usual one) and then acts.
    void SetButton(Button& button, Owner owner, std::function<void()> action, std::string sound = {});
    /// The usual button sound, for a control that acts by itself.
    void PlayButtonSound() const { audio->Play(options.buttonSound); }
    /// A popup in `Holder()` that the bar's information button opens.
    void SetPaytable(Node& popup, Button& close);

    /// Refuses while the disconnection popup shows.
    void ClosePopup(Node& popup);
    /// The close without a popup: the popup opened last goes, unless the disconnection popup shows.
    void CloseCurrentPopup();
    /// A popup's own close on its own time, which names no popup: the one on show goes, which is this one unless
    /// another has taken its place since. Under the disconnection popup this one itself goes, so that nothing is left
    /// under the way out.
    void CloseInItsTurn(Node& popup);
    /// `ClosePopup` as the platform reaches it by name, for its back key.
    void ClosePopupByName(Node& popup);
    void OpenQuitPopup();
    void LowBalPopup() { OpenPopup(*LBPopup_Object); }
    bool IsLowBalPopupOpen() const { return LBPopup_Object->IsActiveSelf(); }
    void CallOnExitFunction();
    /// For a host's message: "1" is focused, and any other text is not.
    void OnFocusChanged(std::string value);

    /// However it was closed.
    Event<> OnLowBalConfirm;

private:
    void Awake() override;
    void Start() override;
    void SetSound(bool soundOn);
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    /// Hands the focus on to the mute and the session.
    void ReportFocus(bool focused);

    Ref<Session> session;
    Ref<AudioController> audio;
    Hud hud;
    InterfaceOptions options;
    Ref<Node> payTablePopup_Object;
    /// Clicked once by the interface itself as it wakes, so that whatever is bound to it runs then.
    Ref<Button> m_FirstClickButton;
    bool isExit = false;
    /// With `focusMessageKeepsPause`: the last focus report or message, and the last pause report.
    bool applicationFocused = true, applicationPaused = false;
    bool ExitLocksCloses() const { return isExit && options.exitLocksPopups && options.exitLocksCloseByName; }
};

} // namespace Kit::Controller
