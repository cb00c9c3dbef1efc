#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// Turns its node in real time for as long as it is enabled.
class LoadingSpinner : public Component {
public:
    static constexpr bool copyable = true;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

    /// Degrees a second.
    float rotationSpeed = 360;
    bool clockwise = true;

private:
    void OnEnable() override {
        if (GetNode().Scale() == Vec2(0)) GetNode().SetScale(1);
    }
    void Update() override {
        const float step = (clockwise ? -rotationSpeed : rotationSpeed) * Clock::RealDeltaTime();
        GetNode().SetRotation(std::fmod(GetNode().Rotation() + step, 360.0f));
    }
    void OnDisable() override { GetNode().SetRotation(0); }
};

} // namespace Platform::Core
