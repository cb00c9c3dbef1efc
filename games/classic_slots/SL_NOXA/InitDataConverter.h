#pragma once

#include "Messages.h"

/// Turns the server's records into the game's: the family's readers, with this server's wilds and its round's end.
namespace Platform::Games::SL_NOXA::InitDataConverter {

/// `message` is the init, which tells whether it has a symbol table at all.
GameConfig ConvertToGameConfig(const InitData& init, const Json& message);
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                          const GameConfig& config);

} // namespace Platform::Games::SL_NOXA::InitDataConverter
