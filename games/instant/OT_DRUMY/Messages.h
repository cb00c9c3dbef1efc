#pragma once

#include "kit/arcade/Messages.h"
#include "kit/popups/UnreadRound.h"

namespace Platform::Games::OT_DRUMY {

using namespace Kit;
using namespace Kit::Arcade;

struct RiskLevel {
    /// The index into each row's `risks` that the help text uses.
    int id = 0;
    std::string name, description;
};
RECORD(RiskLevel, id, name, description)

/// Both lists run from the centre catcher outward; the probabilities are in percent.
struct PegDropRisk {
    std::vector<double> multipliers, probability;
};
RECORD(PegDropRisk, multipliers, probability)

struct PegDropRow {
    /// The number of rows.
    std::string id;
    std::vector<PegDropRisk> risks;

    int Count() const { return std::clamp(ParseInt(id).value_or(fewest), fewest, most); }
    static constexpr int fewest = 8, most = 16;
};
RECORD(PegDropRow, id, risks)

struct PegDropGameData {
    std::vector<double> bets;
    std::vector<RiskLevel> risks;
    std::vector<PegDropRow> rows;
};
RECORD(PegDropGameData, bets, risks, rows)

struct PegDropResultPayload {
    double winAmount = 0, multiplier = 0;
    int generatedMultiplerIndex = 0, selectedRisk = 0, selectedRowIndex = 0;
};
RECORD(PegDropResultPayload, winAmount, multiplier, generatedMultiplerIndex, selectedRisk, selectedRowIndex)

struct PegDropBetPayload {
    int betIndex = 0, selectedRisk = 0, selectedRowIndex = 0;
};
RECORD(PegDropBetPayload, betIndex, selectedRisk, selectedRowIndex)

} // namespace Platform::Games::OT_DRUMY
