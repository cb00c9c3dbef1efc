/*
 * Cuts quads to a region held as a box in target space plus a list of half planes. `Narrow`
 * shrinks the region, and `Cut` then passes a quad's corners through one plane after another, each
 * pass working on the polygon that the last one left. Positions stay homogeneous throughout.
 */
#include "engine/render/batch/Clip.h"

namespace Engine::Render {
namespace {

// The cast drops the fraction, so the added half rounds to the nearest value: 254.6 becomes 255.
glm::u8vec4 Mix(glm::u8vec4 from, glm::u8vec4 to, float t) {
    return glm::u8vec4(Lerp(glm::vec4(from), glm::vec4(to), t) + 0.5f);
}

// Starts as a copy of `from`, so whatever is not blended below, such as the selectors, comes from
// that end.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
    Vertex vertex = from;
    vertex.position = Lerp(from.position, to.position, t);
    vertex.uv = Lerp(from.uv, to.uv, t);
    vertex.color = Mix(from.color, to.color, t);
    vertex.box = Lerp(from.box, to.box, t);
    vertex.edge = Lerp(from.edge, to.edge, t);
    vertex.effectPlace = Lerp(from.effectPlace, to.effectPlace, t);
    return vertex;
}

// Walks the edges in order, keeping inner corners and adding a point where an edge crosses the
// plane. Depths of 3 and -1 put it at 3 / 4 of the way. A polygon wholly outside gives 0, and
// later passes leave it at 0.
int CutByPlane(Clip::Polygon& polygon, int count, Plane plane) {
    const auto isInside = [&](const Vertex& vertex) { return glm::dot(plane, vertex.position) >= 0; };
    if (std::all_of(polygon.begin(), polygon.begin() + count, isInside)) return count;

    Clip::Polygon kept;
    int keptCount = 0;
    // A twisted quad can gain more corners than a convex one, hence the check on room.
    for (int i = 0; i < count && keptCount + 2 <= int(kept.size()); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % count];
        const float fromDepth = glm::dot(plane, from.position);
        const float toDepth = glm::dot(plane, to.position);
        if (fromDepth >= 0) kept[keptCount++] = from;
        // Always from the inner end, so that neighbours get the very same point and leave no crack.
        if (fromDepth > 0 && toDepth < 0) kept[keptCount++] = Between(from, to, fromDepth / (fromDepth - toDepth));
        if (fromDepth < 0 && toDepth > 0) kept[keptCount++] = Between(to, from, toDepth / (toDepth - fromDepth));
    }
    std::copy_n(kept.begin(), keptCount, polygon.begin());
    return keptCount;
}

} // namespace

void Clip::Narrow(const Projection& projection, const Rect& local) {
    cutsToBox = true;
    box = local.IsEmpty() || projection.SignedArea() == 0 ? Rect{} : box.Intersection(projection.Bounds(local));
    // For an upright projection the box is already the exact region. Otherwise it only bounds the
    // turned rectangle, and the four sides are added as planes.
    if (box.IsEmpty() || projection.IsUpright()) return;
    Narrow(projection.HalfPlane(local.min, {1, 0}));
    Narrow(projection.HalfPlane(local.min, {0, 1}));
    Narrow(projection.HalfPlane(local.max, {-1, 0}));
    Narrow(projection.HalfPlane(local.max, {0, -1}));
}

void Clip::Narrow(Plane plane) {
    if (planeCount < maxPlanes) planes[planeCount++] = plane;
}

int Clip::Cut(const Quad& quad, Polygon& polygon) const {
    std::copy(quad.begin(), quad.end(), polygon.begin());
    int count = 4;
    if (cutsToBox) {
        // A side is tested as a dot product with (x, y, z): with `min.x` at 10, the point (12, 0,
        // 2) stands at x = 6 and gives 12 - 20 = -8, outside.
        for (const Plane side :
             {Plane{1, 0, -box.min.x}, Plane{-1, 0, box.max.x}, Plane{0, 1, -box.min.y}, Plane{0, -1, box.max.y}})
            count = CutByPlane(polygon, count, side);
    }
    for (int i = 0; i < planeCount; ++i) count = CutByPlane(polygon, count, planes[i]);
    return count;
}

} // namespace Engine::Render
