#pragma once

#include <string>
#include <string_view>

namespace Engine::Device {

inline constexpr std::string_view PackageIdentifier = "com.velvetcomet.client";

/// 32 hexadecimal digits that stay the same across runs. They are a keyed hash of the machine's id, which therefore
/// never leaves the machine; where there is none, of random bytes kept in the private folder.
std::string Identifier();

} // namespace Engine::Device
