#pragma once

#include "Messages.h"

namespace Platform::Games::OT_DRUMY {

/// The help, in markup, with a payout table for each of the server's risk levels.
std::string GenerateInfoText(const PegDropGameData& data);

} // namespace Platform::Games::OT_DRUMY
