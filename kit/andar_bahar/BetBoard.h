#pragma once

#include "kit/andar_bahar/OptionTile.h"

namespace Kit::AndarBahar {

/// The fourteen tiles, the cover that lies on them while bets are closed, and the bonus marker.
class BetBoard : public Component {
public:
    /// The marker is built into `aboveChips`.
    BetBoard(Node& board, Node& aboveChips);

    /// First-card Andar for a key that names no tile.
    OptionTile& FindOption(std::string_view key) const;
    OptionTile& Side(bool andar) const { return *tiles.at(andar ? 0 : 1); }
    OptionTile& FirstCard(bool andar) const { return *tiles.at(andar ? 2 : 3); }
    OptionTile& FirstThree() const { return *tiles.at(4); }
    /// The tile that so many cards dealt fall in; the last takes every count from 41.
    OptionTile& BandOf(int cardsDealt) const;
    std::span<const Ref<OptionTile>> Tiles() const { return tiles; }
    /// The nine card-count tiles.
    std::span<const Ref<OptionTile>> AllOptions() const { return std::span(tiles).subspan(5); }

    void SetOptionData(const Wagers& newWagers);
    /// Andar's and Bahar's ratios swap with the colour.
    void SetRatiosFor(const Card& middleCard);
    /// That of the first three cards stays hidden.
    void ShowWinRatioTexts(bool shown);
    /// Lights one card-count tile, or none.
    void HighlightOption(const OptionTile* band);
    void ClearHighlights();
    void PlayWinAnimations(bool andar);
    void ResetAllBetUI();

    void ManageBonus(std::string_view key);
    void HideBonus() { BonusObject->SetActive(false); }

    Event<Ref<OptionTile>> onClickOption;
    Ref<Button> BetBlocker;

private:
    std::vector<Ref<OptionTile>> tiles;
    Ref<Node> BonusObject;
    Wagers wagers;
};

} // namespace Kit::AndarBahar
