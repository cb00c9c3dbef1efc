/*
 * Names the symbols as text and holds a built-in table of bets and payouts, from which a win is
 * priced by turning a symbol count into one of three tiers and reading that tier's multiplier.
 */
#include "GameConfig.h"

namespace Platform::Games::SL_TOKRA {

std::string_view SymbolName(SymbolType symbol) {
    static constexpr std::array<std::string_view, SymbolCount> names{
        "Banana",        "Grapes",       "Watermelon", "Plum",     "Apple",         "BlueOval",
        "GreenPentagon", "PurpleSquare", "RedHeart",   "Lollipop", "MultiplierBomb"};
    // The cast turns a negative value into a huge index, so the one comparison guards both ends.
    const auto index = std::size_t(symbol);
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

namespace GameConfig {

const std::vector<float> DefaultAvailableBets = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f,
                                                 2.0f, 2.4f, 3.0f, 4.0f, 5.0f, 10,   15,   20,   25,
                                                 50,   75,   100,  125,  150,  200,  250,  300};

const Payouts& DemoPayouts() {
    static const Payouts table{
        {SymbolType::RedHeart, {20, 50, 100}},    {SymbolType::PurpleSquare, {5, 20, 50}},
        {SymbolType::GreenPentagon, {4, 10, 30}}, {SymbolType::BlueOval, {3, 4, 24}},
        {SymbolType::Apple, {2, 3, 20}},          {SymbolType::Plum, {1.6f, 2.4f, 16}},
        {SymbolType::Watermelon, {1, 2, 10}},     {SymbolType::Grapes, {0.8f, 1.8f, 8}},
        {SymbolType::Banana, {0.5f, 1.5f, 4}},    {SymbolType::Lollipop, {6, 10, 200}},
    };
    return table;
}

double GetPayoutMultiplier(SymbolType symbol, int count) {
    int tier = -1;
    // The scatter pays from 4 symbols and the rest from 8: 9 plums are tier 0 and pay 1.6, while 3
    // scatters give -1 and pay 0.
    if (symbol == SymbolType::Lollipop) tier = count == 4 ? 0 : count == 5 ? 1 : count >= 6 ? 2 : -1;
    else tier = count >= 12 ? 2 : count >= 10 ? 1 : count >= 8 ? 0 : -1;
    if (tier < 0) return 0;
    // `at` throws for a symbol without a row, such as the bomb.
    return DemoPayouts().at(symbol)[std::size_t(tier)];
}

} // namespace GameConfig
} // namespace Platform::Games::SL_TOKRA
