#pragma once

#include "LinkBonusCell.h"

namespace Platform::Games::SL_MIRU {

/// The blue pinata's grid of fifteen cells in the reels' place: zones revealed at its start, one server spin a round
/// in which new prizes and jackpots lock, and at its end the locked cells flying into the total.
class LinkBonusController : public Component {
public:
    static LinkBonusController& Build(Node& parent, const Place& place, Vec2 cell);
    LinkBonusController(Node& grid, Vec2 cell);

    LinkBonusCell& GetCell(int row, int column) const { return *cells.at(std::size_t(row * 5 + column)); }
    /// Symbol `id`'s picture, and the empty look for an id that has none.
    static Sprite GetSprite(int id);

    Routine StartLinkBonus(std::vector<LinkBonusZone> zones);
    void ShowPreSpinGlow();
    void HidePreSpinGlow();
    void StartSpinRound();
    Routine StopCellsSequential(SymbolGrid matrix, std::optional<std::vector<LockedCell>> locked);
    void UpdateLockedCells(const std::optional<std::vector<LockedCell>>& locked);
    /// The spins left (`spinRemainingArea`, when there is one) slide down and the total's frame rises before the
    /// locked cells fly into the total.
    Routine PlayTotalWinSequence(std::optional<std::vector<LockedCell>> locked, double total,
                                 Node* spinRemainingArea = nullptr);
    void ResetAll();

    static constexpr float flickerDuration = 1.5f;
    static constexpr float flickerInterval = 0.1f;
    static constexpr float zoneRevealDelay = 0.3f;
    static constexpr float blueCircleRevealDuration = 0.6f;
    static constexpr float preSpinGlowDuration = 0.5f;
    static constexpr float cellStopStagger = 0.08f;
    static constexpr float winFlyDuration = 0.4f;
    static constexpr float winFlyStagger = 0.1f;
    static constexpr float slideDuration = 0.4f;
    static constexpr float spinAreaSlideDistance = 260;
    static constexpr float totalWinSlideDistance = 100;

private:
    Routine RevealZone(LinkBonusZone zone);

    Ref<Node> grid, blueCircle, totalWinPanel;
    Ref<Label> totalWinText;
    /// Where the total's frame stands before it rises, and where it goes back to.
    Vec2 totalWinOrigin;
    std::vector<Ref<LinkBonusCell>> cells;
    std::vector<LockedCell> currentLockedCells;
};

} // namespace Platform::Games::SL_MIRU
