#pragma once

#include "Records.h"

namespace Platform::Games::SL_YUXI::InitDataConverter {

/// Throws for an init without game data, symbols or bets.
GameConfig ConvertToGameConfig(const InitData& init);
/// Throws for a result without a payload, or with a feature cell that cannot be read.
Outcome ConvertServerResponseToSpinResult(const Json& message, double currentBalance, const GameConfig& config);
/// Letter case ignored; an empty value holds nothing.
bool ContainsToken(std::string_view value, std::string_view token);

} // namespace Platform::Games::SL_YUXI::InitDataConverter
