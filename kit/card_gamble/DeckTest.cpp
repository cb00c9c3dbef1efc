#include "kit/card_gamble/Deck.h"

#include <gtest/gtest.h>

namespace Kit::CardGamble {
namespace {

// A table deals the dealer's card, the player's and two spares; the server gives the first two values, which may be
// equal, or outside the faces.
TEST(OneDeckTest, ADealNeverShowsACardTwiceAndKeepsTheServersValues) {
    const std::vector<std::pair<int, int>> values{{5, 9}, {5, 5}, {0, 12}, {-1, -1}};
    for (const auto [dealerValue, playerValue] : values) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            Random::Seed(seed);
            OneDeck deck;
            const std::vector<cardStruct> cards{deck.Deal(dealerValue), deck.Deal(playerValue), deck.Deal(),
                                                deck.Deal()};
            if (dealerValue >= 0) EXPECT_EQ(cards[0].value, dealerValue);
            if (playerValue >= 0) EXPECT_EQ(cards[1].value, playerValue);
            for (size_t one = 0; one < cards.size(); ++one) {
                EXPECT_TRUE(std::ranges::find(CardSet::suits, cards[one].suit) != CardSet::suits.end());
                EXPECT_TRUE(cards[one].value >= 0 && cards[one].value < 13);
                for (size_t other = one + 1; other < cards.size(); ++other)
                    EXPECT_FALSE(cards[one].suit == cards[other].suit && cards[one].value == cards[other].value)
                        << cards[one].value << " of " << cards[one].suit << " twice, seed " << seed;
            }
        }
    }
}

// Once every suit of a face is out, the next card of that face is another face rather than a repeat.
TEST(OneDeckTest, AFaceWhoseSuitsAreAllOutGivesWayToAnother) {
    Random::Seed(7);
    OneDeck deck;
    for (int suit = 0; suit < 4; ++suit) EXPECT_EQ(deck.Deal(3).value, 3);
    EXPECT_NE(deck.Deal(3).value, 3);
}

} // namespace
} // namespace Kit::CardGamble
