/*
 * Draws one card with a random suit, and a random face from 0 to 12 for a negative value.
 */
#include "kit/card_gamble/Deck.h"

namespace Kit::CardGamble {

cardStruct DrawCard(std::span<const std::string_view, 4> suits, int value) {
    cardStruct card;
    card.suit = std::string(suits[size_t(Random::Range(0, int(suits.size())))]);
    card.value = value < 0 ? Random::Range(0, 13) : value;
    return card;
}

} // namespace Kit::CardGamble
