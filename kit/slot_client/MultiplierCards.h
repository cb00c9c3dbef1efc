#pragma once

#include "kit/slot_client/Records.h"

namespace Kit::Slot {

/// How a multiplier card writes its number: in `text`, where "{0}" stands for it, in `format` ("X{0}" and "0.###" make
/// 2.5 read X2.5; an empty format is the number's shortest form), and what it reads while it has no payout (`unpaid`).
struct MultiplierLook {
    std::string text = "X{0}";
    std::string format = "0.###";
    std::string unpaid;
};

/// A card of the grid: its name, the sprites side by side over its multiplier, and, for a card whose words name what it
/// pays ("ANY BARS  {0}"), its own `text` in place of the look's.
struct MultiplierCard {
    std::string name;
    std::vector<std::string> sprites;
    std::string text;
};

/// A `PayGrid` of cards that each show one multiplier of the init, a symbol's pay or a combination's, in a game's look.
class MultiplierCards {
public:
    MultiplierCards(Node& page, Vec2 cell, const std::vector<MultiplierCard>& cards, MultiplierLook look = {});

    /// Card `index`'s multiplier; none puts its unpaid text back, rather than leaving an earlier init's.
    void Show(std::size_t index, std::optional<double> multiplier) const;
    /// For each card, the first payout of the symbol of the same place in `ids`.
    void ShowSymbols(const GameConfig& config, std::span<const int> ids) const;
    /// The grid, for a card of the game's own that reads the same words whatever the init.
    Node& Grid() const { return *grid; }

private:
    Ref<Node> grid;
    MultiplierLook look;
    std::vector<Ref<Label>> texts;
    /// Each card's words around its number: its own, or the look's.
    std::vector<std::string> wordings;
};

/// The first payout of a symbol's record, when the init has the symbol and pays it.
std::optional<double> FirstMultiplier(const GameConfig& config, int id);

} // namespace Kit::Slot
