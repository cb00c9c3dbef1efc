#pragma once

#include "kit/slot_controller/Records.h"

namespace Kit::Ack {

/// The server's grid of decimal texts, row by row. A text that is no integer becomes 0 with a warning, so the grid
/// keeps its shape.
Controller::Matrix ConvertStringListsToInt(const std::vector<std::vector<std::string>>& grid);

/// "a,b" as two integers, in the order written; nothing unless it is exactly that.
std::optional<std::pair<int, int>> ParsePair(std::string_view text);

} // namespace Kit::Ack
