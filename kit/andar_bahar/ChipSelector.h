#pragma once

#include "kit/andar_bahar/AudioManager.h"
#include "kit/andar_bahar/Chip.h"

namespace Kit::AndarBahar {

/// The chosen chip, the fan of the others, and the panels that share their place: repeat, undo-cancel-double, and the
/// round's stake once bets are closed.
class ChipSelector : public Component {
public:
    ChipSelector(Node& area, AudioManager& audio, float popFrom = 0);

    /// Chooses the level's first chip.
    void SetCoinData(LevelChips chips);
    int ChipIndex() const { return chipIndex; }
    /// What the chosen chip reads as a plain number; nothing for one in thousands.
    std::optional<double> ShownValue() const { return ParseDouble(coinSelector->Text()); }

    /// Whether chips may be placed.
    void setCoins(bool on);
    /// Unless forced, nothing happens while the fan moves.
    void RetractCoins(bool playSound, bool force = false);
    void RetractCoinsForNewRound();
    void SetChipoption(bool shown) { chiOptionpanel->SetActive(shown); }
    /// Without a stake the panel hides.
    void SetNetBetPanel(std::optional<double> totalBet);
    /// For 25 seconds, when there is a round to repeat and the fan is shut.
    void ShowRepeatPanelBriefly();
    void CancelRepeatPanel();
    /// The player has taken every bet back.
    void ShowNoStake();

    double currentTotalBet = 0;
    /// The player had bets in a closed round.
    bool isRepeatbetActive = false;
    Ref<Button> Repeatbtn, Undubtn, Canclebtn, Doublebtn;

private:
    void BuildPanels(Node& area);
    void ToggleCoins();
    void ExpandCoins();
    void OnCoinSelected(int slot);
    void LockFor(float seconds);
    void ShowValues();
    int IndexInSlot(int slot) const { return slot < chipIndex ? slot : slot + 1; }
    int SlotCount() const { return std::clamp(int(level.values.size()) - 1, 0, int(Coins.size())); }

    Ref<AudioManager> audio;
    LevelChips level;
    int chipIndex = 0;
    Ref<Node> chipPanel, tray, Repeatpanel, chiOptionpanel, NetBetPanel;
    Ref<Chip> coinSelector;
    std::vector<Ref<Chip>> Coins;
    std::vector<Ref<Image>> ChipMiddleImages;
    Ref<Label> NetBet;
    bool isExpanded = false;
    Timer animation, repeatPanelEnd;
};

} // namespace Kit::AndarBahar
