#pragma once

#include "core/launch/contract/Script.h"

namespace Platform::Core {

/// The platform's side of a game's orientation component: it learns which way the game can be held, and tells it the
/// device and the screen's size.
class GameDisplay {
public:
    struct Orientations {
        bool isLandscapeOnly = false;
        bool isPortraitOnly = false;
        bool isBoth = false;
    };

    /// `sceneName` is for the log.
    void HandOver(const Scene& scene, std::string_view sceneName);
    void Clear() { *this = {}; }
    const Orientations& Declared() const { return declared; }

    /// Once a frame: passes on a change of the screen's size.
    void WatchScreen();
    /// For a size that comes from elsewhere than the screen.
    void SetViewport(int width, int height);

private:
    bool HasComponent() const { return component && *component; }
    void ApplyGameOrientation();
    void TriggerDeviceCheck();
    void TriggerOrientationChange(int width, int height);
    void Tell(Script::Names methods, const std::string& text);

    std::optional<Script> component;
    Orientations declared;
    Vec2 lastScreenSize{0, 0};
};

} // namespace Platform::Core
