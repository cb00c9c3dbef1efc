#include "kit/card_gamble/Deck.h"

#include <gtest/gtest.h>

namespace Kit::CardGamble {
namespace {

bool Same(const cardStruct& one, const cardStruct& other) { return one.suit == other.suit && one.value == other.value; }

// A table draws the dealer's card, the player's and two spares, each on its own: the server's values stand, and any
// card may be one already drawn for the same table.
TEST(DrawCardTest, EachCardOfATableIsDrawnOnItsOwn) {
    constexpr int deals = 400;
    int dealerIsPlayer = 0, spareRepeats = 0;
    for (std::uint64_t seed = 1; seed <= deals; ++seed) {
        Random::Seed(seed);
        const std::vector<cardStruct> cards{DrawCard(CardSet::suits, 5), DrawCard(CardSet::suits, 5),
                                            DrawCard(CardSet::suits, -1), DrawCard(CardSet::suits, -1)};
        EXPECT_EQ(cards[0].value, 5);
        EXPECT_EQ(cards[1].value, 5);
        for (const cardStruct& card : cards) {
            EXPECT_TRUE(std::ranges::find(CardSet::suits, card.suit) != CardSet::suits.end()) << card.suit;
            EXPECT_TRUE(card.value >= 0 && card.value < 13) << card.value;
        }
        dealerIsPlayer += Same(cards[0], cards[1]);
        for (int spare = 2; spare < 4; ++spare)
            spareRepeats += Same(cards[spare], cards[0]) || Same(cards[spare], cards[1]) ||
                            (spare == 3 && Same(cards[3], cards[2]));
    }
    // The same face in the same suit a quarter of the time; a spare repeats one of the cards before it 1 time in 26
    // or so.
    EXPECT_NEAR(dealerIsPlayer, deals / 4, deals / 10);
    EXPECT_GT(spareRepeats, 5);
}

// Every suit and every face turns up.
TEST(DrawCardTest, SuitsAndSpareFacesAreUniform) {
    Random::Seed(11);
    std::map<std::string, int> suits;
    std::map<int, int> faces;
    for (int draw = 0; draw < 2600; ++draw) {
        const cardStruct card = DrawCard(CardSet::suits, -1);
        ++suits[card.suit];
        ++faces[card.value];
    }
    ASSERT_EQ(suits.size(), 4u);
    ASSERT_EQ(faces.size(), 13u);
    for (const auto& [suit, count] : suits) EXPECT_NEAR(count, 650, 130) << suit;
    for (const auto& [face, count] : faces) EXPECT_NEAR(count, 200, 70) << face;
}

} // namespace
} // namespace Kit::CardGamble
