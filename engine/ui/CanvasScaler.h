#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Scales and sizes its node to cover the window, so that everything under it is laid out in design units. Every
/// change, also of the window, takes effect at once. It may lie under another scaler.
class CanvasScaler : public Component {
public:
    enum class Mode {
        /// Blends the scales of width and height logarithmically, by `Match`.
        MatchWidthOrHeight,
        /// Keeps all of the reference size visible.
        Expand,
        /// Never shows more than the reference size.
        Shrink,
    };

    explicit CanvasScaler(Vec2 reference = {1920, 1080}, Mode mode = Mode::Expand, float match = 0.5f)
        : reference(reference), mode(mode), match(match) {}

    Vec2 ReferenceResolution() const { return reference; }
    void SetReferenceResolution(Vec2 size);
    Mode GetMode() const { return mode; }
    void SetMode(Mode newMode);
    /// 0 matches the width and 1 the height.
    float Match() const { return match; }
    /// Also switches to `Mode::MatchWidthOrHeight`.
    void SetMatch(float newMatch);
    /// Window pixels for each design unit.
    float ScaleFactor() const;

    void Apply();

private:
    void Awake() override;
    void OnEnable() override { Apply(); }

    Vec2 reference;
    Mode mode;
    float match;
};

} // namespace Engine
