#pragma once

#include "BetButton.h"
#include "Table.h"

namespace Platform::Games::ML_PIRO {

inline constexpr float landingScatterRadius = 4;

/// The nineteen spots and the two panels of bet controls. It changes only on what the server has acknowledged.
class BetManager : public Component {
public:
    BetManager(Node& page, Table& table);

    void OnBetPlaced(const Payload& answer);
    void OnUndoDone(const Payload& answer);
    void OnRepeatDone(const Payload& answer);
    void OnDoubleDone(const Payload& answer);
    void OnCancelDone(double balance);
    void OnRoundStart();
    void OnBettingClose();
    void OnRoundEnd();
    void OnHome();
    void ToggleCardBlackBg(bool show);

    /// Null for an option that has no spot.
    BetButton* Find(const std::string& betOption);
    /// The ranks' spots, then the suits', then the cards'.
    std::vector<const BetButton*> SpotsByGroup() const;
    /// One of the player's chips in the look of its value, at scale 0.
    Node& NewChip(Node& parent, double value) const;
    void ClearAllChips();

    std::vector<BetButton> spots;
    std::string currentLevel = "casual";
    std::vector<std::string> chipSprites{"chip/casual/0"};
    std::vector<double> chipDenominations;
    int selectedChipIndex = 0;
    bool isBettingOpen = false;
    double currentTotalBet = 0;
    /// The corner of the board that holds no spot.
    Ref<Node> corner;

private:
    void BuildBoard(Node& page);
    void BuildPanels(Node& page);
    void PlaceBet(const BetButton& spot);
    void ShowStake(double balance, double totalBet);
    void SetTotalBet(double totalBet);
    void SpawnChipsForAmount(const std::string& betOption, double amount);
    void RemoveChipsByAmount(const std::string& betOption, double amount);
    void SlideInFromLeft(Node& panel);
    void SlideOutToLeft(Node& panel);
    void SetControlsInteractable(bool on);

    Table& table;
    Ref<Node> CardBlackBg, BetButtonPanel, RepeatBetPanel;
    Ref<Button> UndoButton, CancelButton, DoubleButton, RepeatBetButton;
    bool hasPlacedBet = false;
};

} // namespace Platform::Games::ML_PIRO
