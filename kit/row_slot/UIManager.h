#pragma once

#include "kit/popups/PlainPopups.h"
#include "kit/row_slot/BetWindow.h"
#include "kit/row_slot/BonusScreen.h"
#include "kit/row_slot/Cabinet.h"
#include "kit/row_slot/Controls.h"
#include "kit/row_slot/InfoPanels.h"
#include "kit/row_slot/InterfaceOptions.h"
#include "kit/row_slot/Panels.h"
#include "kit/row_slot/WinTiers.h"

namespace Kit::Row {

class SlotController;

/// The one interface component of a game on this template. The slot controller calls it directly; the session and the
/// slot controller show popups only through `TogglePopup`. It binds the controls, keeps the popup layer, the sound
/// switches and the focus, and is made of the pieces below; a game derives from it for its intro and what it adds, and
/// changes a piece's step through the virtual calls here.
class UIManager : public PlainPopups {
public:
    UIManager(Node& holder, const Cabinet& cabinet, const CabinetOptions& build, InterfaceOptions options = {});

    /// When a run of auto spin has ended.
    virtual void StopAutoSpin() { controls.StopAutoSpin(); }
    /// The host's way to open the auto-spin panel.
    void OnATClick() { panels.OnATClick(); }
    // Sound
    void ToggleSound(bool isActive);
    /// What the sound panel's switches tell, as they turn.
    void ToggleSoundSetting(bool on);
    void ToggleMusicSetting(bool on);
    void OpenSoundPanel();
    void CloseSoundPanel();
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
    /// A balance in doubt is the server's to judge.
    bool CheckBalance(double bet) const { return cabinet.doubt->IsInDoubt() || wins.ShownBalance() - bet >= 0; }
    void OnFocusChanged(std::string value);
    void UpdateMessageText(const std::string& text);
    void ReconnectionPopup() { TogglePopup(*ReconnectPopup_Object, true); }
    void DisconnectionPopup();
    void CheckAndClosePopups();

    // The steps that a game may change
    virtual void ToggleWinPopup(bool isActive, double amount, int which) {
        wins.ToggleWinPopup(isActive, amount, which);
    }
    /// The amount of a win popup as it opens: by default it counts up from zero.
    virtual void ShowPopupAmount(SpriteNumberText& amount, double value) { amount.AnimateFromZero(value); }
    /// A winning reel: by default its veil (`Slots_image`) lifts.
    virtual void AddWinColor(int reel) { wins.AddWinColor(reel); }
    /// Before a spin and after a win: by default every veil is back.
    virtual void resetWinColor() { wins.resetWinColor(); }
    /// Sends a decision with its sound (see `BonusScreen::Decide`).
    virtual void Decide(bool accept) { bonus.Decide(accept); }
    virtual void PlayLockedAnimation(bool isLocking);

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
    bool isExit = false;
    bool nativeFocused = true, nativePaused = false;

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

public:
    Controls controls{*this};
    Panels panels{*this};
    BetWindow betWindow{*this};
    WinTiers wins{*this};
    BonusScreen bonus{*this};
    InfoPanels info{cabinet};

private:
    friend class Controls;
    friend class Panels;
    friend class BetWindow;
    friend class WinTiers;
    friend class BonusScreen;

    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    bool IsSystemPopup(const Node& popup) const;
};

} // namespace Kit::Row
