/*
 * Binds the popups, the sound switch and the session's link events to one another, mostly in
 * `Start`. The disconnection popup and the way out take precedence: `ClosePopup` holds back for
 * them, while code that must close a popup regardless calls `PlainPopups::ClosePopup` directly.
 * `CallOnExitFunction` sets `isExit`, which later opens and closes read. Focus and pause reports
 * meet in `ReportFocus`, which passes them to the sound and the session.
 */
#include "kit/slot_controller/UIManager.h"

namespace Kit::Controller {
namespace {

// The platform calls by these strings, so they must stay as they are even if a method is renamed.
// "ClosePopup" leads to `ClosePopupByName`, which adds the sound that a named close may play.
const auto uiInfo = Reflect<UIManager, PlainPopups>("Kit.Controller", "UIManager")
                        .Method("ClosePopup", &UIManager::ClosePopupByName)
                        .Method("OpenQuitPopup", &UIManager::OpenQuitPopup)
                        .Method("CallOnExitFunction", &UIManager::CallOnExitFunction)
                        .Method("OnFocusChanged", &UIManager::OnFocusChanged);

} // namespace

UIManager::UIManager(Node& holder, Session& session, AudioController& audio, const Hud& hud, InterfaceOptions options)
    : PlainPopups(holder, {}), session(session), audio(audio), hud(hud), options(std::move(options)) {}

void UIManager::Awake() {
    if (options.wakeClickLine.empty()) return;
    Node& wake = Holder().AddChild("FirstClick");
    wake.SetActive(false);
    wake.SetAsFirstSibling();
    m_FirstClickButton = wake.Add<Button>();
    m_FirstClickButton->onClick.Add(this, [this] { Log::Info("{}", options.wakeClickLine); });
    // The listener must be in place before this, or the line is not written.
    m_FirstClickButton->onClick.Raise();
}

void UIManager::Start() {
    // `OpenQuitPopup` plays the sound itself under this option, so `SetButton` would play it
    // twice.
    if (options.quitPopupSounds) hud.GameExit_Button->onClick.Add(this, [this] { OpenQuitPopup(); });
    else SetButton(*hud.GameExit_Button, this, [this] { OpenQuitPopup(); });
    if (hud.SoundON_Button)
        MuteButtons(hud.Speaker(), this, [this](bool muted) {
            audio->Play(options.buttonSound);
            SetSound(!muted);
        });
    onButton.Add(this, [this] { audio->Play(options.buttonSound); });
    if (!options.quitNoClosesOverLoss) {
        Button& no = (*QuitPopup_Object)["No"].Require<Button>();
        // Clears this owner's listeners first, so the new one has to raise `onButton` itself to
        // keep the button's sound.
        no.onClick.RemoveAll(this);
        no.onClick.Add(this, [this] {
            onButton.Raise();
            if (!isExit) CloseCurrentPopup();
        });
    }
    if (!options.noticesClick) {
        const auto quiet = [this](Node& popup, std::function<void()> action) {
            Button& ok = popup["Ok"].Require<Button>();
            ok.onClick.RemoveAll(this);
            ok.onClick.Add(this, std::move(action));
        };
        quiet(*LBPopup_Object, [this] { PlainPopups::ClosePopup(*LBPopup_Object); });
        quiet(*DisconnectPopup_Object, [this] { onLeave.Raise(); });
    }
    onLeave.Add(this, &UIManager::CallOnExitFunction);
    onClosed.Add(this, [this](const Ref<Node>& popup) {
        if (popup == LBPopup_Object) OnLowBalConfirm.Raise();
    });
    if (options.onePopupAtATime)
        onOpened.Add(this, [this](const Ref<Node>& popup) {
            const std::vector<Ref<Node>>& open = OpenPopups();
            if (open.size() < 2) return;
            // The disconnection popup must not be closed by what opens over it. Its own opening
            // still closes the popup before it.
            if (popup != DisconnectPopup_Object && DisconnectPopup_Object->IsActiveSelf()) return;
            const Ref<Node> before = open[open.size() - 2];
            PlainPopups::ClosePopup(*before);
        });
    // What opens once the link is lost, such as the win or free spins of a round answered just before, goes under the
    // disconnection popup, whose button is the only way on; the quit popup, which the player asks for, goes over it.
    onOpened.Add(this, [this](const Ref<Node>& popup) {
        // Leaving the disconnection popup out of the test keeps its own opening from asking for
        // itself again.
        if (popup != DisconnectPopup_Object && popup != QuitPopup_Object && DisconnectPopup_Object->IsActiveSelf())
            PlainPopups::OpenPopup(*DisconnectPopup_Object);
    });
    Holder()["Backdrop"].Add<PointerEvents>().onClick.Add(this, [this] {
        // The last child is drawn on top. Before `SetPaytable` the paytable is null, matches no
        // child, and the tap does nothing.
        const bool isOnTop = payTablePopup_Object == Ref(Holder().Child(Holder().ChildCount() - 1));
        if (!isOnTop) return;
        if (options.backdropSounds) audio->Play(options.buttonSound);
        ClosePopup(*payTablePopup_Object);
    });

    session->onUnsteady.Add(this, [this] { OpenPopup(*ReconnectPopup_Object); });
    session->onSteady.Add(this, [this] {
        if (!options.steadyClosesDisconnection) {
            if (ReconnectPopup_Object->IsActive()) ClosePopup(*ReconnectPopup_Object);
            return;
        }
        for (const Ref<Node>& popup : {ReconnectPopup_Object, DisconnectPopup_Object})
            if (popup->IsActive()) {
                if (options.namedClosesSound) audio->Play(options.buttonSound);
                // `ClosePopup` would refuse here while the disconnection popup still shows.
                PlainPopups::ClosePopup(*popup);
            }
    });
    session->onLost.Add(this, [this] {
        if (options.lossHidesReconnection) PlainPopups::ClosePopup(*ReconnectPopup_Object);
        OpenPopup(*DisconnectPopup_Object);
    });
}

void UIManager::SetButton(Button& button, Owner owner, std::function<void()> action, std::string sound) {
    if (sound.empty()) sound = options.buttonSound;
    // Holds the audio and the sound's name by value, so a click does not read this object; the
    // default sound is settled as the button is bound.
    button.onClick.Add(std::move(owner), [audio = audio, sound, action] {
        audio->Play(sound);
        action();
    });
}

void UIManager::SetPaytable(Node& popup, Button& close) {
    payTablePopup_Object = popup;
    SetButton(*hud.paytable_Button, this, [this] { OpenPopup(*payTablePopup_Object); });
    SetButton(close, this, [this] { PlainPopups::ClosePopup(*payTablePopup_Object); });
}

void UIManager::ClosePopup(Node& popup) {
    // The lock of the way out comes first and refuses in silence, while a refusal under the
    // disconnection popup is logged. With `quitPopupAlwaysCloses` the quit popup passes the second
    // test but not the first.
    if (ExitLocksCloses()) return;
    const bool alwaysCloses = options.quitPopupAlwaysCloses && &popup == QuitPopup_Object.Get();
    if (DisconnectPopup_Object->IsActiveSelf() && !alwaysCloses)
        Log::Error("Disconnect popup is active, cant open Popup: {}", popup.Name());
    else PlainPopups::ClosePopup(popup);
}

void UIManager::CloseCurrentPopup() {
    if (OpenPopups().empty() || DisconnectPopup_Object->IsActiveSelf()) return;
    PlainPopups::ClosePopup(*OpenPopups().back());
}

void UIManager::CloseInItsTurn(Node& popup) {
    if (!DisconnectPopup_Object->IsActiveSelf()) CloseCurrentPopup();
    else if (popup.IsActiveSelf()) PlainPopups::ClosePopup(popup);
}

void UIManager::ClosePopupByName(Node& popup) {
    if (options.namedClosesSound && !ExitLocksCloses()) audio->Play(options.buttonSound);
    ClosePopup(popup);
}

void UIManager::OpenQuitPopup() {
    if (isExit && options.exitLocksPopups) return;
    if (options.quitPopupSounds) audio->Play(options.buttonSound);
    OpenPopup(*QuitPopup_Object);
}

void UIManager::CallOnExitFunction() {
    // `exchange` returns the old value, so a second call ends here, and the flag is already set
    // when the socket closes.
    if (std::exchange(isExit, true)) return;
    // The session's own blocker lies under the popups.
    InputBlocker(*Holder().Parent());
    session->CloseSocket();
}

void UIManager::OnFocusChanged(std::string value) {
    const bool focused = value == "1";
    if (options.logsFocusMessages) Log::Info("[UIManager] Focus message '{}': focused is {}", value, focused);
    // Without the option the message alone counts, and the application's own focus and pause
    // reports below are ignored. With it, a "1" that comes during a pause still reports false.
    if (!options.focusMessageKeepsPause) return ReportFocus(focused);
    applicationFocused = focused;
    ReportFocus(applicationFocused && !applicationPaused);
}

void UIManager::OnApplicationFocus(bool focused) {
    if (!options.focusMessageKeepsPause) return;
    applicationFocused = focused;
    ReportFocus(applicationFocused && !applicationPaused);
}

void UIManager::OnApplicationPause(bool paused) {
    if (!options.focusMessageKeepsPause) return;
    applicationPaused = paused;
    ReportFocus(applicationFocused && !applicationPaused);
}

// Losing focus mutes all sounds, but the speaker button goes on showing the player's own choice.
// The session gets the focus itself, even where the mute stays on for switched-off sounds.
void UIManager::ReportFocus(bool focused) {
    // The settings' sound switch mutes the channel of every sound but the music.
    audio->SetMuteAll(!focused || (options.soundsOffHoldFocusMute && audio->IsChannelMuted("")));
    hud.ShowSound(!audio->IsUserMuted());
    session->HandleFocusChange(focused);
}

void UIManager::SetSound(bool soundOn) {
    audio->SetUserMute(!soundOn);
    hud.ShowSound(soundOn);
}

} // namespace Kit::Controller
