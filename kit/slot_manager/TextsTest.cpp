/*
 * Checks the texts and tiers shown to the player: digit markup, decimals of a counted win, win
 * tiers and paytable payouts. The cases are plain function calls without a scene.
 */
#include "kit/slot_client/UniversalWinPopup.h"
#include "kit/slot_manager/Paytable.h"
#include "kit/slot_manager/SpriteAmounts.h"
#include "kit/slot_manager/UniversalWinPopup.h"

#include <gtest/gtest.h>

namespace Kit::Managed {
namespace {

TEST(SlotManagerTexts, SpriteDigitsGoBothWays) {
    EXPECT_EQ(ToSpriteString("-5 $"), "<sprite index=5>");
    EXPECT_EQ(ToSpriteString("+"), "<sprite index=12>");
    EXPECT_EQ(ToSpriteString("+", 10), "<sprite index=10>");
    EXPECT_EQ(FromSpriteString(ToSpriteString("1,234.50")), 1234.5);
    // Index 13 has no glyph, the other tag is no sprite, and the last tag is never closed, which
    // leaves "12".
    EXPECT_EQ(FromSpriteString("1<sprite index=13><b>2<sprite index=3"), 12);
    EXPECT_EQ(FromSpriteString("12 apples"), 0);
    EXPECT_EQ(FromSpriteString(""), 0);
}

TEST(SlotManagerTexts, AWinIsCountedWithTheDecimalsItNeeds) {
    // The last case has five decimals and counts as four.
    for (const auto& [amount, places] : {std::pair{12.0, 0}, {12.5, 1}, {0.125, 3}, {3.14159, 4}})
        EXPECT_EQ(Slot::GetDecimalPlaces(amount), places) << amount;
}

TEST(SlotManagerTexts, ATierBeginsAboveItsMultiple) {
    EXPECT_EQ(GetWinPopupType(7, 1), std::nullopt);
    EXPECT_EQ(GetWinPopupType(15, 1), WinPopupType::BigWin);
    // Exactly 30 times the bet is still the lower tier; a bet of 0 has none.
    EXPECT_EQ(GetWinPopupType(30, 1), WinPopupType::HugeWin);
    EXPECT_EQ(GetWinPopupType(30.01, 1), WinPopupType::MegaWin);
    EXPECT_EQ(GetWinPopupType(100, 0), std::nullopt);
}

TEST(SlotManagerTexts, PayoutsListTheLongestMatchFirstAndSkipZeros) {
    InitData init;
    init.gameData.bets = {0.2};
    init.uiData.paylines.symbols = {{3, {0, 0, 10, 20, 50}}, {4, {0, 4, 10}}, {5, {7}}};
    const PaytableOptions options{.DescriptionOnlySymbols = {{5, "Listed"}, {6, "Unlisted"}}};
    const auto card = [&](int id, int bet = 0) { return SetupCardContent(init, id, bet, options).text; };

    EXPECT_EQ(RuleText(*init.FindSymbol(3), "{1}"), "50\n20\n10");
    // The last payout is for five of a kind and the counts run down from there, however short the
    // list.
    EXPECT_EQ(RuleText(*init.FindSymbol(4), "{0}: {1}"), "5: 10\n4: 4");
    // Payouts are multiplied by the bet: 50 * 0.2 = 10.
    EXPECT_EQ(card(3), "x5 10\nx4 4\nx3 2");
    EXPECT_EQ(card(5), "Listed");
    EXPECT_EQ(card(6), "");
    // Bet index 1 lies beyond the single bet, which gives an empty text.
    EXPECT_EQ(card(3, 1), "");
}

} // namespace
} // namespace Kit::Managed
