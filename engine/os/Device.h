#pragma once

#include <string>

namespace Engine::Device {

/// 32 hexadecimal digits that stay the same across runs. They are a keyed hash of the machine's id, which therefore
/// never leaves the machine; where there is none, of random bytes kept in the private folder.
std::string Identifier();

} // namespace Engine::Device
