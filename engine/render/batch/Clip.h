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
    /// Of a quad's corners, homogeneous.
    [[gnu::always_inline]] Overlap Test(const std::array<Vec3, 4>& corners) const {
        unsigned sidesPassedByAll = 15;
        unsigned sidesPassedByAny = 0;
        for (const Vec3& point : corners) {
            // Written so that a coordinate that is not a number counts as outside.
            const unsigned passed =
                unsigned(!(point.x >= box.min.x * point.z)) | unsigned(!(point.x <= box.max.x * point.z)) << 1 |
                unsigned(!(point.y >= box.min.y * point.z)) << 2 | unsigned(!(point.y <= box.max.y * point.z)) << 3;
            sidesPassedByAll &= passed;
            sidesPassedByAny |= passed;
        }
        if (sidesPassedByAll) return Overlap::None;
        return planeCount > 0 || (cutsToBox && sidesPassedByAny) ? Overlap::Part : Overlap::Whole;
    }
    /// Returns how many corners of `polygon` it filled.
    int Cut(const Quad& quad, Polygon& polygon) const;

private:
    Rect box{};
    bool cutsToBox = false;
    int planeCount = 0;
    std::array<Plane, maxPlanes> planes;
};

} // namespace Engine::Render
