#pragma once

#include "kit/cards/PlayingCard.h"

#include <span>

namespace Kit::CardGamble {

/// A card as the gamble draws it: a suit name and the index of its face, 0 for the ace up to 12 for the king.
struct cardStruct {
    std::string suit;
    int value = 0;
};

/// The cards of one deal, drawn from one deck: each takes a random suit, and a random face where none is given, and
/// none repeats a card dealt before it. The server decides only the values; the rest is decoration, but a table never
/// shows the same card twice.
///
///     OneDeck deck;
///     dealer = deck.Deal(CardSet::FromServer(dealerValue));   // -1 for any face
class OneDeck {
public:
    /// The suits drawn from, in the order in which a random index picks them.
    explicit OneDeck(std::span<const std::string_view, 4> suits = CardSet::suits) : suits(suits) {}

    cardStruct Deal(int value = -1);

private:
    std::span<const std::string_view, 4> suits;
    std::vector<cardStruct> dealt;
};

} // namespace Kit::CardGamble
