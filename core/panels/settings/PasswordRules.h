#pragma once

#include "core/services/api/AccountRecords.h"

namespace Platform::Core {

/// What to tell the player about the first rule that a change of password breaks; empty when it breaks none.
std::string_view FirstBrokenPasswordRule(const ResetPasswordPayload& passwords);

} // namespace Platform::Core
