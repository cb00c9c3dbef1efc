#pragma once

#include "kit/cards/PlayingCard.h"

#include <span>

namespace Kit::CardGamble {

/// A card as the gamble draws it: a suit name and the index of its face, 0 for the ace up to 12 for the king.
struct cardStruct {
    std::string suit;
    int value = 0;
};

/// One card drawn on its own: a random suit of `suits`, and the face `value`, or a random face for -1. The server
/// decides only the values; the suits and the spares are decoration, so two cards of one table may be the same card.
cardStruct DrawCard(std::span<const std::string_view, 4> suits, int value);

} // namespace Kit::CardGamble
