// Short cuts for scenarios and tours, to reach a view, a theme or the logout without going through a panel.

#include "core/ui/ThemeController.h"
#include "core/ui/UIManager.h"
#include "engine/drive/DriveCommand.h"

namespace Platform::Core {
namespace {

Json ShowView(const Json& request) {
    UIManager::Instance()->ShowViewNamed(request.At("name").AsString(), {request["text"].AsString()});
    return {};
}

Json SetTheme(const Json& request) {
    for (const ThemeType theme : {ThemeType::Legacy, ThemeType::Neon, ThemeType::Glassy})
        if (ThemeName(theme) == request.At("name").AsString()) ThemeController::SetTheme(theme);
    return {};
}

Json AskToLogOut(const Json&) {
    UIManager::Instance()->RequestLogoutConfirmation();
    return {};
}

const DriveCommand commands[]{{"showView", ShowView}, {"setTheme", SetTheme}, {"askToLogOut", AskToLogOut}};

} // namespace
} // namespace Platform::Core
