#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Stroke.h"

#include <vector>

namespace Engine {

/// A ribbon along where its node has lately been, which thins and fades toward the tail.
class Trail : public Graphic {
public:
    static constexpr bool copyable = true;

    Trail() = default;
    Trail(float width, float time, Color color = Color::White);

    /// Forgets the path, as is needed after the node has jumped. Deactivating does so too.
    void Clear() { path.clear(); }
    /// Where the ribbon runs, from its tail to its head, in world units.
    std::vector<Vec2> Points() const;
    void Draw(MeshBuilder& mesh) override;

    /// At the head, in the node's units.
    float width = 24;
    /// Scales the whole ribbon, so that one look can be drawn wider or narrower where the screen asks for it.
    float widthMultiplier = 1;
    /// How many seconds of game time a point lasts.
    float time = 0.4f;
    /// Multiplies the colour at the far end.
    Color tailColor = Color::White.WithAlpha(0);
    /// How much of the width fades toward the edges, from 0 to 1.
    float softness = 0.5f;
    bool emitting = true;

protected:
    void OnDisable() override { Clear(); }
    void LateUpdate() override;

private:
    struct Sample {
        Vec2 world;
        double time;
    };
    std::vector<Sample> path;
    std::vector<StrokePoint> outline;
};

} // namespace Engine
