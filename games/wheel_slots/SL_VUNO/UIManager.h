#pragma once

#include "GameManager.h"
#include "OCController.h"
#include "kit/slot_client/Hud.h"
#include "kit/slot_client/InfoPage.h"
#include <map>

namespace Platform::Games::SL_VUNO {

/// The game's interface: the bottom panel's controls in both layouts, the menu, the pages, the sound panel and the
/// readouts. It decides nothing: it asks the round controller whether an action is allowed, sends the request, and
/// redraws the controls whenever the round, the popups or the orientation say that something changed.
class UIManager : public Component {
public:
    /// The sound panel goes into `panels`, beside the two pages.
    UIManager(const Slot::Hud& hud, Node& panels, Slot::InfoPage rules, Slot::InfoPage guide, GameManager& game,
              OCController& layout, OrientationChange& orientation);

    // Bound to the controls
    void OnSpinButtonClicked();
    void OnStopButtonClicked();
    void OnUltraStartButtonClicked();
    void OnUltraTakeButtonClicked();
    void SelectSpinMode(SpinSpeed speed);
    void OnIncreaseBetButtonClicked() { OnBetButtonClicked(true); }
    void OnDecreaseBetButtonClicked() { OnBetButtonClicked(false); }
    void StartAutoPlay(int rounds);
    void OnAutoPlayStopButtonClicked();
    void OpenHamburgerMenu();
    void CloseHamburgerMenu();
    void OpenInfoPage();
    void OpenGuidePage();
    void OpenSoundPanel();
    void CloseSoundPanel();
    void OnHomeButtonClicked();
    void OnMoreGamesButtonClicked() { OnHomeButtonClicked(); }

    /// Beside a row of the reels, growing in: 0 to 184 in 1.2 s, then down to 148; the total counts up meanwhile.
    void OnWinLineAmountPresentationChanged(int row, double amount, bool countUpAmount);

    // Called by the session, the popups and the host
    void UpdatePingDisplay(const std::string& text) { hud.pingText.SetText(text); }
    void UpdateJackpotDisplay(const JackpotValues& values);
    void OnFocusChanged(std::string value);
    void OnFullscreenChanged(std::string isFullscreen) { SetExpandShrinkButtons(isFullscreen == "1"); }
    void OpenQuitPopup() { game->parts.popupManager->ShowExitGamePopup(); }
    void CloseQuitPopup() { game->parts.popupManager->CloseQuitPopup(); }
    bool IsSoundPanelOpen() const { return soundPanel->IsActiveSelf(); }
    /// The sound panel or the error popup is up.
    bool IsBottomPanelInteractionBlocked() const;
    /// For whoever drives the game from outside.
    bool IsAtRest() const { return game->IsAtRest(); }

    const Slot::Hud hud;
    float autoPlayPanelSlideDistance = 250;
    float autoPlayPanelSlideDuration = 0.45f;
    float hamburgerMenuFadeDuration = 0.3f;
    float soundPanelGrowDuration = 0.28f;
    float soundPanelOvershootScale = 1.08f;
    float soundPanelSettleDuration = 0.12f;
    float soundPanelCloseDuration = 0.25f;
    float winLineGrowDuration = 1.2f;
    float winLinePeakFontSize = 184;
    float winLineFinalFontSize = 148;
    float winLineSettleDuration = 0.25f;

private:
    void Update() override;
    void OnDestroy() override;

    void BuildUltraButtons();
    void BuildMoreGamesButtons();
    void BuildSoundPanel(Node& panels);
    void BuildWinLineAmounts();
    void ResetWinLineAmounts();
    void OnBetButtonClicked(bool up);
    void Play(const char* cue) { game->parts.audio->Play(cue); }

    void RefreshAll();
    void RefreshSpinControls();
    void RefreshSpinModeButtons();
    void RefreshBetControls();
    void RefreshAutoPlayControls();
    void RefreshGameTexts();
    void RefreshUtilityButtonInteractability();
    void RefreshControlsForBlockingOverlayState();
    void RefreshJackpotTexts();

    void CloseAutoPlayPanel();
    void SlideAutoPlayPanel(Node& panel, bool in);
    void SetAutoPlayPanelClosedImmediately(Node& panel);
    /// One orientation's menu: its panel, the panel's canvas group, its open and close buttons, the running fade and
    /// the open that waits for the next frame.
    struct HamburgerMenu {
        Ref<Node> hamburgerMenuPanel;
        Ref<CanvasGroup> hamburgerMenuAlphaGroup;
        /// Opens it, and closes it.
        Ref<Button> hamburgerMenuButton, hamburgerMenuDownButton;
        Tween hamburgerMenuTween;
        RoutineHandle pendingOpen;
    };
    void ResetHamburgerMenu();
    void DismissHamburgerMenuOnRelease();
    HamburgerMenu& CurrentHamburgerMenu();
    HamburgerMenu& OtherHamburgerMenu();
    /// The open button shows while the menu is closed and the close button while it is open; both are pressable only
    /// when `allowed` and the bottom panel is free.
    void SetHamburgerToggleButtons(HamburgerMenu& menu, bool open, bool allowed);
    void SetHamburgerMenuImmediately(HamburgerMenu& menu, bool open);
    void ScheduleHamburgerMenuOpen(HamburgerMenu& menu);
    void CancelHamburgerMenuOpens();
    void FadeHamburgerMenuIn(HamburgerMenu& menu);
    void FadeHamburgerMenuOut(HamburgerMenu& menu);
    void SetExpandShrinkButtons(bool expanded);
    void OnOrientationChanged();
    /// The copy of the current layout: portrait or landscape.
    Node& Current(const Twin<Node>& twin) const;

    Ref<GameManager> game;
    Ref<OCController> layout;
    Ref<OrientationChange> orientation;
    Twin<Button> ultraStartButton, ultraTakeButton, moreGamesButton;
    Slot::InfoPage infoPage, guidePage;
    /// Landscape, then portrait.
    std::array<HamburgerMenu, 2> hamburgerMenus;
    Ref<Node> soundPanel, soundPanelRect;
    Ref<Button> soundPanelCloseButton;
    Ref<Slider> musicSlider, sfxSlider;
    Tween soundPanelTween;
    /// Top, middle and bottom.
    std::array<Ref<Label>, 3> winLineAmountTexts;
    Tween winLineAmountFontSizeSequence;

    bool isPortraitPresentationActive = false;
    bool isAutoPlayPanelOpen = false;
    bool isWaitingForStoppedAutoPlayRound = false;
    bool waitForAutoPlayDismissPointerRelease = false;
    bool isHamburgerMenuOpen = false;
    bool waitForHamburgerDismissPointerRelease = false;
    bool isExpanded = false;
    std::optional<JackpotValues> currentJackpotValues;
    /// The size each count text had when first seen, which a finite count returns to after "∞".
    std::map<const Label*, float> autoPlayCountDefaultFontSizes;
};

} // namespace Platform::Games::SL_VUNO
