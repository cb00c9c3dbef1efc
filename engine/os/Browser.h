#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Browser {

/// Hands an http, https or mailto address to the desktop, without a shell and without waiting. Addresses come from
/// servers and chat messages, so any other kind, which could start a local program, is refused with a warning.
bool Open(std::string_view address);

/// While a sink is set it is given the addresses, and nothing is opened.
void SetSink(std::function<void(const std::string& address)> sink);

} // namespace Engine::Browser
