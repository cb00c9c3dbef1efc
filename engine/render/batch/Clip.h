#pragma once

#include "engine/render/batch/DrawList.h"
#include "engine/render/batch/Projection.h"

namespace Engine::Render {

/// A convex region of the target that geometry is cut to before it is batched, so that clips never break a batch.
class Clip {
public:
    static constexpr int maxPlanes = 12;
    /// A quad gains at most one corner for each side of the region.
    using Polygon = std::array<Vertex, 8 + maxPlanes>;

    enum class Overlap { None, Part, Whole };

    Clip() = default;
    /// The whole target: what is outside is dropped, and what crosses its edge is left to the rasterizer.
    explicit Clip(Vec2 targetSize) : box{{0, 0}, targetSize} {}

    void Narrow(const Projection& projection, const Rect& local);
    void Narrow(Plane plane);

    const Rect& Box() const { return box; }
    Overlap Test(const Quad& quad) const;
    /// Returns how many corners of `polygon` it filled.
    int Cut(const Quad& quad, Polygon& polygon) const;

private:
    Rect box{};
    bool cutsToBox = false;
    int planeCount = 0;
    std::array<Plane, maxPlanes> planes;
};

} // namespace Engine::Render
