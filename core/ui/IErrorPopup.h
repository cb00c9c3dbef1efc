#pragma once

#include <functional>
#include <string>

namespace Platform::Core {

/// The error popup by itself, for news that must reach the player even while there is no view manager. The popup
/// registers itself in the container when it wakes.
class IErrorPopup {
public:
    virtual void ShowError(const std::string& title, const std::string& message, std::function<void()> onConfirm,
                           const std::string& buttonText, bool showCloseButton) = 0;

protected:
    ~IErrorPopup() = default;
};

} // namespace Platform::Core
