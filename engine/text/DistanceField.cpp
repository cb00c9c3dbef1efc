/*
 * Turns a glyph's coverage into a field of signed distances to its edge. Trace cuts the edge into
 * short pieces and offers each to the cells nearby, two sweeps then hand the pieces on from cell
 * to cell, and Field turns the result into bytes. Edges are kept in field pixels, where the centre
 * of a cell lies at whole numbers.
 */
#include "engine/text/DistanceField.h"

#include <optional>

namespace Engine {
namespace {

// Coverage is a whole number, so it never equals this: each pixel is clearly inside or outside,
// and two pixels on either side of it always differ, which the interpolation in Trace needs.
constexpr float halfCovered = 127.5f;

/// A short piece of the glyph's edge, in pixels of the field.
struct Edge {
    float x, y, dx, dy, inverseLengthSquared;

    float DistanceSquared(float pointX, float pointY) const {
        const float toX = pointX - x;
        const float toY = pointY - y;
        // The share of the way along the piece at which the point is nearest. Clamping it makes
        // points beyond either end measure to that end.
        const float along = Clamp01((toX * dx + toY * dy) * inverseLengthSquared);
        const float offX = toX - along * dx;
        const float offY = toY - along * dy;
        return offX * offX + offY * offY;
    }
};

/// Traces the edge between the pixels of the coverage, gives each piece to the cells around it, and then lets every
/// cell take over a neighbour's piece where that is nearer. The time is linear in the area, whatever the spread.
class DistanceTransform {
public:
    DistanceTransform(const GlyphImage& coverage, const DistanceFieldShape& shape)
        : coverage(coverage), shape(shape), width(FieldLength(coverage.width)), height(FieldLength(coverage.height)),
          cells(std::size_t(width * height)) {
        // Starting at -1 includes the squares that straddle the border, so the outline closes even
        // where the glyph touches the edge of its bitmap.
        for (int y = -1; y < coverage.height; ++y)
            for (int x = -1; x < coverage.width; ++x) Trace(x, y);
        Sweep(1);
        Sweep(-1);
    }

    GlyphImage Field() const {
        const int margin = shape.outside * shape.oversampling;
        GlyphImage field{.width = width,
                         .height = height,
                         .corner = (coverage.corner + Vec2(-margin, margin)) / float(shape.oversampling),
                         .pixelsPerEm = coverage.pixelsPerEm / float(shape.oversampling),
                         .pixels = std::vector<std::uint8_t>(cells.size())};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t index = std::size_t(y * width + x);
                const float distance = std::sqrt(cells[index].distanceSquared);
                // The cells hold only unsigned distances. The coverage pixel at the cell's centre
                // gives the sign, positive inside.
                const float depth = Covered(ToCoverage(x), ToCoverage(y)) > halfCovered ? distance : -distance;
                const float level = InverseLerp(-float(shape.outside), float(shape.inside), depth);
                // With 16 outside and 4 inside, a point on the edge has level 16 / 20 = 0.8 and is
                // stored as 204.
                field.pixels[index] = std::uint8_t(level * 255 + 0.5f);
            }
        }
        return field;
    }

private:
    struct Cell {
        // Larger than any real squared distance, so the first piece offered is taken. An edge of
        // -1 means that there is none yet.
        float distanceSquared = 1e9f;
        int edge = -1;
    };

    // Rounds up, so a last partial group of pixels gets a cell too: 100 pixels at 3 to a cell make
    // 34, and a margin of 16 on both sides makes 66.
    int FieldLength(int pixels) const { return (pixels - 1) / shape.oversampling + 1 + 2 * shape.outside; }
    // The middle pixel of the cell's group: at 3 to a cell with a margin of 16, cell 16 covers
    // pixels 0 to 2 and gives 1. Cells in the margin can give positions outside the bitmap, which
    // Covered reads as 0.
    int ToCoverage(int cell) const { return (cell - shape.outside) * shape.oversampling + shape.oversampling / 2; }
    Vec2 ToField(Vec2 pixel) const { return (pixel - float(ToCoverage(0))) / float(shape.oversampling); }

    float Covered(int x, int y) const {
        if (x < 0 || y < 0 || x >= coverage.width || y >= coverage.height) return 0;
        return coverage.pixels[std::size_t(y * coverage.width + x)];
    }

    /// Marching squares, on the square between four pixel centres.
    void Trace(int x, int y) {
        const float levels[] = {Covered(x, y), Covered(x + 1, y), Covered(x + 1, y + 1), Covered(x, y + 1)};
        if (levels[0] == levels[1] && levels[1] == levels[2] && levels[2] == levels[3]) return;
        const Vec2 corners[] = {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
        std::optional<Vec2> start;
        // Going once around the square meets 0, 2 or 4 crossings, since the side changes back
        // before the walk ends. Each second crossing completes a piece with the one before it, so
        // a square with opposite corners inside yields two pieces.
        for (int from = 0; from < 4; ++from) {
            const int to = (from + 1) % 4;
            if ((levels[from] > halfCovered) == (levels[to] > halfCovered)) continue;
            const float along = InverseLerp(levels[from], levels[to], halfCovered);
            const Vec2 crossing = ToField(Lerp(corners[from], corners[to], along));
            if (start) AddEdge(*start, crossing);
            start = start ? std::nullopt : std::optional(crossing);
        }
    }

    void AddEdge(Vec2 from, Vec2 to) {
        const Vec2 step = to - from;
        // The lower bound avoids a division by zero when both ends coincide; the piece then acts
        // as a point.
        edges.push_back({from.x, from.y, step.x, step.y, 1 / std::max(glm::dot(step, step), 1e-9f)});
        // Seeds the 4 by 4 cells around the start of the piece. Offer checks no bounds, so the
        // margin must be wide enough to hold them.
        for (int y = int(from.y) - 1; y <= int(from.y) + 2; ++y)
            for (int x = int(from.x) - 1; x <= int(from.x) + 2; ++x) Offer(x, y, int(edges.size()) - 1);
    }

    void Offer(int x, int y, int edge) {
        Cell& cell = cells[std::size_t(y * width + x)];
        if (edge < 0 || edge == cell.edge) return;
        const float distanceSquared = edges[std::size_t(edge)].DistanceSquared(float(x), float(y));
        // The distance is measured anew to the piece itself, not added up from the neighbour's, so
        // errors do not grow with the number of steps.
        if (distanceSquared < cell.distanceSquared) cell = {distanceSquared, edge};
    }

    /// Row by row, downwards or upwards. The outermost cells lie beyond the spread and are left alone.
    void Sweep(int direction) {
        const auto edgeAt = [this](int x, int y) { return cells[std::size_t(y * width + x)].edge; };
        // The row behind the direction of travel is already finished, so pieces travel across the
        // whole field in one sweep. Within a row they pass first to the right, then to the left.
        for (int y = direction > 0 ? 1 : height - 2; y > 0 && y < height - 1; y += direction) {
            for (int x = 1; x < width - 1; ++x) {
                Offer(x, y, edgeAt(x - 1, y));
                for (int side = -1; side <= 1; ++side) Offer(x, y, edgeAt(x + side, y - direction));
            }
            for (int x = width - 2; x > 0; --x) Offer(x, y, edgeAt(x + 1, y));
        }
    }

    // The order of these members matters: FieldLength needs the shape, and the cells need the
    // width and height.
    const GlyphImage& coverage;
    DistanceFieldShape shape;
    int width;
    int height;
    std::vector<Cell> cells;
    std::vector<Edge> edges;
};

} // namespace

GlyphImage MakeDistanceField(const GlyphImage& coverage, const DistanceFieldShape& shape) {
    // A glyph without pixels, such as a space, gives an empty image instead of a blank field.
    return coverage.pixels.empty() ? GlyphImage{} : DistanceTransform(coverage, shape).Field();
}

} // namespace Engine
