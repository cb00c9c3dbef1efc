#pragma once

#include "Room.h"

namespace Platform::Games::ML_JEVO {

/// A chip picture with its value, wherever a chip shows: the selector, the stacks, other players' chips and the
/// flights. A betting chip may carry the badge of the room's richest player or its top winner, never both.
class Chip : public Component {
public:
    /// Builds a hidden chip of `size` with its value text and, for a betting chip, its two badges. A pressable chip
    /// is a button as well.
    static Chip& Build(Node& parent, std::string name, float size, bool usedForBetting, bool pressable = false);

    void SetData(const std::string& sprite, const std::string& amount, int index);
    void SetAmount(const std::string& amount);
    void SetSprite(const std::string& sprite);
    void SetActive(bool active) { GetNode().SetActive(active); }
    bool IsActive() const { return GetNode().IsActiveSelf(); }
    /// Only on a betting chip: the richest badge wins over the winner's.
    void SetLeaderboardBadge(bool isRichest, bool isWinner);
    void ClearLeaderboardBadge();
    bool HasRichestBadge() const { return richestBadgeObject && richestBadgeObject->IsActiveSelf(); }
    bool HasWinnerBadge() const { return winnersBadgeObject && winnersBadgeObject->IsActiveSelf(); }

    Ref<Image> chipImage;
    Ref<Label> chipText;
    bool chipUsedForBetting = false;
    Ref<Node> richestBadgeObject, winnersBadgeObject;
    int chipIndex = 0;

private:
    void Awake() override { ClearLeaderboardBadge(); }
};

class PlayerBetComponent;

/// How the player's stake is drawn on an area: the size of its chips, and the plate with its total, placed from the
/// middle of the lowest chip.
struct StakeLook {
    float chipSize = 46;
    Vec2 plateAt{0, 46 * 0.85f};
    /// The total in type that still reads where the room is drawn small, in a wide window.
    Vec2 plateSize{76, 26};
    float textSize = 22;
    /// The most by which a chip beyond the first few lies off the tower.
    Vec2 scatter{10, 13};
};

/// One betting area: the button that takes a bet, its win light, and where the player's stack and other players'
/// chips lie.
struct BaseBetArea {
    std::string betOption;
    Ref<Button> button;
    Ref<Node> WinImage;
    Ref<Node> PlayerBetContainer, OpponentBetContainer;
    StakeLook stakeLook;
    /// Set when the bet controller places the stack.
    Ref<PlayerBetComponent> playerBetComponent;
    /// The four main areas and the sums print their payout.
    Ref<Label> WinRatio_Text;

    void AddBet(double amount, int chipIndex) const;
    void RemoveLastBet() const;
    void ClearBets() const;
    double GetTotalBet() const;
    bool HasBets() const;
    void SetHighlight(bool on) const {
        if (WinImage) WinImage->SetActive(on);
    }
    bool IsHighlighted() const { return WinImage && WinImage->IsActiveSelf(); }
    void SetWinRatio(const std::string& ratio) const {
        if (WinRatio_Text) WinRatio_Text->SetText(ratio);
    }
};

} // namespace Platform::Games::ML_JEVO
