#pragma once

#include <functional>

namespace Engine::Detail {

/// Drops the classes registered with `Reflect` whose code `leaving` says is about to leave the process, with the
/// module that holds it.
void ForgetClasses(const std::function<bool(const void* code)>& leaving);

} // namespace Engine::Detail
