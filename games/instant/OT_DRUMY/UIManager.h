#pragma once

#include "HistoryManager.h"
#include "Popups.h"
#include "kit/widgets/SoundToggles.h"

namespace Platform::Games::OT_DRUMY {

/// What the round manager is doing, from which it follows which controls can be used.
struct ControlState {
    bool canBet = true;
    /// From a request until the last ball has landed.
    bool isRoundOpen = false;
    /// While a ball is in the air.
    bool isDropping = false;
    bool isAutoplayActive = false;
    /// During an orientation change.
    bool isLocked = false;
};

/// Keeps the controls of both layouts in step, and tells what the player does with them.
class UIManager : public Component {
public:
    UIManager(ScreenLayout horizontal, ScreenLayout vertical, Popups& popups, GameAudio& audio);

    const ScreenLayout& Active() const { return layouts[active]; }
    const std::array<ScreenLayout, 2>& Layouts() const { return layouts; }
    void SwitchToLayout(bool horizontal);

    void InitializeFromGameData(const PegDropGameData& data);
    /// Sets both layouts' lists, without telling of a change.
    void ShowChoices(int riskIndex, int rowIndex);
    void UpdateBalance(double balance);
    /// For a balance that is not known.
    void ClearBalance();
    void UpdateBetDisplay(double bet);
    void UpdateControlStates(const ControlState& state);
    /// The same, as an orientation change begins or ends.
    void LockControlsDuringOrientationChange(const ControlState& state);
    /// The rounds that are chosen, or left while autoplay runs; 0 is without limit.
    void SetAutoplayRounds(int rounds);
    /// While autoplay runs, shows its rounds in both layouts again.
    void SyncAutoplayStateAfterOrientationChange();
    void AddToHistory(double multiplier, int distanceFromCenter) {
        history.AddToHistory(multiplier, distanceFromCenter);
    }

    void ShowHoverPopup(int catcher, double profit, double probability);
    void HideHoverPopup();
    bool IsHoverPopupVisible() const { return Active().hover.node->IsActiveSelf(); }

    Event<> onBet;
    /// With the rounds chosen.
    Event<int> onAutoplayToggle;
    /// Whether upward.
    Event<bool> onBetChanged;
    Event<int> onRiskChanged, onRowChanged;

protected:
    /// Starts the background music, unless the window is away.
    void Start() override;

private:
    /// The music started, but not while the window has no focus: then it waits for the switch or the next launch.
    void PlayBackground();
    void StopBackground();
    void Bind(const ScreenLayout& layout);
    void BindList(const ScreenLayout& layout, Ref<Dropdown> ScreenLayout::* list, Event<int>& changed);
    void SetMode(bool manual);
    void ToggleMusic(bool on);
    void ToggleSFX(bool on);

    std::array<ScreenLayout, 2> layouts;
    std::size_t active = 0;
    Ref<Popups> popups;
    Ref<GameAudio> audio;
    /// Each switch in both layouts.
    Twin<SoundSwitch> musicSwitches, sfxSwitches;
    HistoryManager history;
    int autoplayRounds = 0;
    bool isAutoplayActive = false;
};

} // namespace Platform::Games::OT_DRUMY
