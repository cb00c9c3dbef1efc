#pragma once

namespace Platform::Core::GameBackKey {

/// Turns the back key into whatever the running game offers: closing its quit popup, opening it, or its own exit.
/// False when it offers nothing.
bool Offer();

} // namespace Platform::Core::GameBackKey
