// Short cuts for scenarios and tours, to reach a view, a theme or the logout without going through a panel.

#include "core/ui/ThemeController.h"
#include "core/ui/UIManager.h"
#include "engine/drive/DriveCommand.h"

namespace Platform::Core {
namespace {

/// `text` is the first argument of the show; `texts`, when given, are all of them, a null leaving its place empty.
Json ShowView(const Json& request) {
    ViewArgs args{request["text"].AsString()};
    if (request["texts"].IsArray()) {
        args.clear();
        for (const Json& text : request["texts"].Items()) args.push_back(text.IsNull() ? ViewArg() : text.AsString());
    }
    UIManager::Instance()->ShowViewNamed(request.At("name").AsString(), std::move(args));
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
