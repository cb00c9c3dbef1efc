#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_DAKU::ErrorHandler {

using namespace Kit;

/// Logs "Error in CONTEXT: ..." and runs `owner`, when there is one.
void HandleError(const std::exception& error, std::string_view context, const std::function<void()>& owner);

/// Runs the work; a failure inside it is logged and handed to `owner` instead of escaping.
void RunSafely(const std::function<void()>& action, const std::function<void()>& owner, std::string_view context);

/// The work's result, or the type's default when it fails.
template <class T>
T RunSafely(const std::function<T()>& func, const std::function<void()>& owner, std::string_view context) {
    try {
        return func();
    } catch (const std::exception& error) {
        HandleError(error, context, owner);
        return T{};
    }
}

/// Steps the routine and ends where a step fails. A round's own failure (a lost link, an unusable answer) is the
/// round's to end, and passes on.
Routine RunSafely(Routine routine, std::function<void()> owner, std::string context);

} // namespace Platform::Games::SL_DAKU::ErrorHandler
