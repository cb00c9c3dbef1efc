/*
 * Runs one table of raw names and their expected forms through `NormalizeSymbolName`.
 */
#include "kit/slot_client/SymbolNames.h"

namespace Kit::Slot {
namespace {

TEST(SymbolNames, OnlyLettersAndDigitsCountAndCaseDoesNot) {
    // The last two rows carry bytes above 0x7F, which are negative where `char` is signed.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Gold Helmet", "goldhelmet"},
        {"GOLD_HELMET", "goldhelmet"},
        {"Zazu Vudor!", "zazuvudor"},
        {"Milk Cookie", "milkcookie"},
        {"10", "10"},
        {" \t ", ""},
        {"", ""},
        {"Caf\xc3\xa9 7", "caf7"},
        {"\xff\x80-A", "a"},
    };
    for (const auto& [name, normal] : cases) EXPECT_EQ(NormalizeSymbolName(name), normal) << name;
}

} // namespace
} // namespace Kit::Slot
