#pragma once

#include "ServerRecords.h"

namespace Platform::Games::SL_TOKRA::ServerSpinResultConverter {

struct Converted {
    bool success = false;
    std::optional<RoundResult> result;
    std::optional<std::string> error;
};

/// Never throws: a result that cannot be used comes back with the reason.
Converted TryConvert(std::string_view json);
/// Throws `std::out_of_range` for an id outside 1 to 11.
SymbolType MapServerSymbol(int id);
/// Server row r is row 4 − r here.
GridPosition FromServer(int row, int col);

} // namespace Platform::Games::SL_TOKRA::ServerSpinResultConverter
