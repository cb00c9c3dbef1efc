/*
 * Keeps failures from escaping: work runs inside a catch that logs the error and then calls the
 * owner's handler, if one is given.
 */
#include "ErrorHandler.h"

#include <typeinfo>

namespace Platform::Games::SL_DAKU::ErrorHandler {

void HandleError(const std::exception& error, std::string_view context, const std::function<void()>& owner) {
    Log::Error("Error in {}: {}\nStackTrace: {}", context, error.what(), typeid(error).name());
    if (owner) owner();
}

void RunSafely(const std::function<void()>& action, const std::function<void()>& owner, std::string_view context) {
    try {
        action();
    } catch (const std::exception& error) {
        HandleError(error, context, owner);
    }
}

Routine RunSafely(Routine routine, std::function<void()> owner, std::string context) {
    std::optional<RoundFailure> roundFailure;
    try {
        co_await routine;
    } catch (const RoundFailure& failure) {
        roundFailure = failure;
    } catch (const std::exception& error) {
        HandleError(error, context, owner);
    }
    // Passed on to the caller without being logged or calling owner.
    if (roundFailure) throw *roundFailure;
}

} // namespace Platform::Games::SL_DAKU::ErrorHandler
