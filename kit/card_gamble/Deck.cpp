#include "kit/card_gamble/Deck.h"

namespace Kit::CardGamble {

cardStruct OneDeck::Deal(int value) {
    const auto isDealt = [this](const cardStruct& card) {
        return std::ranges::any_of(
            dealt, [&](const cardStruct& other) { return other.suit == card.suit && other.value == card.value; });
    };
    // A face whose four suits are all out gives way to any face.
    const int suitsLeft = int(std::ranges::count_if(
        suits, [&](std::string_view suit) { return !isDealt({.suit = std::string(suit), .value = value}); }));
    if (value >= 0 && suitsLeft == 0) value = -1;
    // Drawn as a fresh deck would be, again until it is a card still in the deck.
    cardStruct card;
    do {
        card.suit = std::string(suits[size_t(Random::Range(0, int(suits.size())))]);
        card.value = value < 0 ? Random::Range(0, 13) : value;
    } while (isDealt(card));
    dealt.push_back(card);
    return card;
}

} // namespace Kit::CardGamble
