#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_TIKO {
namespace {

/// What a card shows until an init pays its symbol.
constexpr const char* sceneText = "X3";
/// What an any-pay card shows until an init gives its payout.
constexpr const char* anySceneText = "X";

constexpr std::array ruleNames{"ruleRed3XText",     "ruleBlue2XText",    "ruleBlue7Text",
                               "ruleWhite7Text",    "ruleWhite7BarText", "ruleRed7Text",
                               "ruleTripleBarText", "ruleDoubleBarText", "ruleSingleBarText"};

struct AnyPay {
    const char* name;
    std::vector<std::string> sprites;
    double AnyPayoutsData::* payout;
};

const std::array anyPays{
    AnyPay{"ruleAnyWildText", {"symbol/1", "symbol/2", "symbol/1"}, &AnyPayoutsData::anyWilds},
    AnyPay{"ruleAny7Text", {"symbol/3", "symbol/6", "symbol/4"}, &AnyPayoutsData::any7},
    AnyPay{"ruleAnyBarText", {"symbol/7", "symbol/9", "symbol/8"}, &AnyPayoutsData::anyBar},
    AnyPay{"ruleAnyOneRed3XText", {"symbol/1"}, &AnyPayoutsData::anyOneRed3X},
    AnyPay{"ruleAnyOneBlue2XText", {"symbol/2"}, &AnyPayoutsData::anyOneBlue2X},
};

std::string Times(double payout) { return "X" + FormatNumber(payout, "0.###"); }

} // namespace

Paytable::Paytable(Node& page) {
    Node& grid = Slot::PayGrid(page, {300, 260});
    for (int id = 1; id <= int(ruleNames.size()); ++id)
        ruleTexts.emplace_back(Slot::PayCard(grid, ruleNames[id - 1], {fmt::format("symbol/{}", id)}, sceneText));
    Slot::Paragraph(page, "Three of a kind on the pay line pay the amount shown times the line bet.");

    Slot::Heading(page, "ANY PAYS");
    Node& any = Slot::PayGrid(page, {460, 230});
    for (const AnyPay& pay : anyPays) anyTexts.emplace_back(Slot::PayCard(any, pay.name, pay.sprites, anySceneText));
    Slot::Paragraph(page, "Any three wilds, any three sevens or any three bars pay their group prize. A single wild "
                          "with nothing else to pay pays on its own.");

    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/1",
                      "<b>Wilds multiply.</b> The red wild stands in for any symbol but the bonus and wheel symbols "
                      "and triples the win; the blue wild doubles it.");
    Slot::Illustrated(page, "symbol/12",
                      "<b>Twin Dials.</b> Two spin symbols and a wheel symbol on the line start the bonus: the red "
                      "wheel, the green wheel, or both. Press SPIN, and the bet is multiplied by where they stop.");
    Slot::Paragraph(page, "Only the highest win on the line is paid. Malfunction voids all pays and plays.");
}

void Paytable::UpdateGameRulesDynamicTexts(const Slot::GameConfig& config) const {
    for (int id = 1; id <= int(ruleTexts.size()); ++id) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        // A symbol that the init does not pay shows the card's own text, not an earlier init's multiplier.
        ruleTexts[id - 1]->SetText(symbol && !symbol->multipliers.empty() ? Times(symbol->multipliers.front())
                                                                          : std::string(sceneText));
    }
}

void Paytable::UpdateAnyPayouts(const AnyPayoutsData* payouts) const {
    for (std::size_t index = 0; index < anyPays.size(); ++index)
        anyTexts[index]->SetText(payouts ? Times(payouts->*anyPays[index].payout) : std::string(anySceneText));
}

} // namespace Platform::Games::SL_TIKO
