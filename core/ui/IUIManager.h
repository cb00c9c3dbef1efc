#pragma once

#include <functional>
#include <string>

namespace Platform::Core {

/// Who owns the loading overlay.
enum class LoadingSourceType { None, Login, GameLaunching, GameExiting, Logout };

/// The view manager as the rest of the platform sees it. It registers itself in the container when it wakes.
class IUIManager {
public:
    virtual void ShowError(const std::string& title, const std::string& message, std::function<void()> onConfirm = {},
                           const std::string& buttonText = "OK", bool showCloseButton = true) = 0;
    /// Hides the error popup when it is showing, whatever it says.
    virtual void HideError() = 0;

    virtual bool IsLoading() const = 0;
    virtual void SetLoading(bool show, const std::string& message = {}, const std::string& title = {},
                            LoadingSourceType source = LoadingSourceType::None) = 0;

    /// Signs the player out and goes back to the login screen.
    virtual void ExecuteLogout() = 0;

protected:
    ~IUIManager() = default;
};

} // namespace Platform::Core
