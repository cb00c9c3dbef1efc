/*
 * Builds the gallery page named "render": a backdrop under forty small samples of shapes, sprites,
 * fills, masks, depth, lines and particles. The page's callback makes one `Grid` over the canvas
 * and hands it to five functions in turn; each takes eight cells and so fills one row. The grid's
 * counter is the state they share: a cell added or left out in one function moves every later
 * sample. The pictures come from `Painted`, which turns a colour function over the unit square
 * into a sprite.
 */
#include "engine/Engine.h"
#include "engine/testing/Gallery.h"

namespace Engine {
namespace {

constexpr Color gold = Rgb(0xffc83d), cream = Rgb(0xfff3b0), amber = Rgb(0xd97a06), night = Rgb(0x120a24);
constexpr Color green = Rgb(0x22c55e), pink = Rgb(0xec4899), sky = Rgb(0x38bdf8), violet = Rgb(0x8b5cf6);
const Gradient goldLeaf = Gradient::Vertical(cream, amber);

// Asks for the colour at each pixel's centre, as a fraction of the size, so the values stay inside
// 0 to 1 and never touch either end: a width of 2 gives 0.25 and 0.75. Row 0 is the top of the
// picture, hence y grows downwards in the colour functions.
Sprite Painted(int width, int height, const std::function<Color(Vec2)>& colorAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.Set(x, y, colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    return Sprite::FromBitmap(std::move(bitmap));
}

/// Lopsided and not square, so that a flip, a crop or a squeeze shows.
Sprite Sunset() {
    return Painted(300, 200, [](Vec2 at) {
        // The factor 1.5 is the aspect of 300 by 200 and keeps the sun round. The value runs from
        // 0 at a distance of 0.205 to 1 at 0.195, an edge of two rows out of 200.
        const float sun = InverseLerp(0.205f, 0.195f, glm::length((at - Vec2(0.36f, 0.42f)) * Vec2(1.5f, 1)));
        const float hill = InverseLerp(0, 0.01f, at.y - 0.72f + 0.12f * std::sin(at.x * 9) * at.x);
        return Lerp(Lerp(Lerp(violet, Rgb(0xff7a59), at.y * 1.3f), cream, sun), Rgb(0x0f5132), hill);
    });
}

Sprite Star() {
    return Painted(128, 128, [](Vec2 at) {
        const Vec2 place = at * 2.0f - 1.0f;
        // The angle is measured from straight up and folded every 36 degrees, so the five tips, 72
        // degrees apart, all land on 0 and the notches between them on 36. One straight edge then
        // describes the whole star.
        const float fromTip = PingPong(glm::degrees(std::atan2(place.x, -place.y)), 36);
        const Vec2 folded = Rotated({glm::length(place), 0}, fromTip);
        // The edge is the line x + 1.9y = 0.95: at a tip it lies 0.95 from the centre, in a notch
        // at 0.95 / (0.809 + 1.9 * 0.588), about 0.49. The factor 30 makes the alpha fade over
        // about one pixel.
        return Lerp(cream, amber, at.y).WithAlpha(Clamp01((0.95f - folded.x - folded.y * 1.9f) * 30));
    });
}

Sprite Frame() {
    const Sprite whole = Painted(96, 96, [](Vec2 at) {
        const float distance = glm::length(at * 2.0f - 1.0f);
        return Lerp(night, sky, InverseLerp(0.7f, 0.74f, distance)).WithAlpha(InverseLerp(1, 0.96f, distance));
    });
    return {whole.GetTexture(), {{0, 0}, {96, 96}}, {64, 64}, {31, 31, 31, 31}};
}

/// Hands out the cells of an 8 by 5 grid in turn.
class Grid {
public:
    explicit Grid(Node& canvas) : canvas(canvas) {}

    // Cells go left to right, then down: the ninth has index {0, 1} and lies at (-819, 208).
    // Columns run from -819 to 819 and rows from 416 to -416, so forty cells are centred on the
    // canvas. A forty-first would start a sixth row at -624.
    Node& Cell(Vec2 size = {160, 160}) {
        const Vec2 index{next % 8, next / 8};
        ++next;
        return canvas.AddChild("Cell", {.at = Vec2(-819, 416) + index * Vec2(234, -208), .size = size});
    }

private:
    Node& canvas;
    int next = 0;
};

class Orbit : public Component {
    // Turns at 400 degrees a second, a round in 0.9 seconds, at a radius of 70 units. It
    // overwrites the position in each update, so it belongs on a child of a cell: on the cell
    // itself it would undo the grid's placing.
    void Update() override { GetNode().SetPosition(Rotated({70, 0}, float(Clock::Time()) * 400)); }
};

void ShowShapes(Grid& grid) {
    grid.Cell({200, 130})
        .Add<Image>(Shape{.radius = 26,
                          .fill = Gradient::Vertical(Rgb(0x5a1a10), Rgb(0x220806)),
                          .borderWidth = 10,
                          .border = goldLeaf,
                          .shadow = {Rgb(0, 0.9f), 22, {0, -10}}});
    grid.Cell().Add<Image>(Shape{.radius = Shape::round,
                                 .fill = Gradient::Vertical(Rgb(0x6ee78f), Rgb(0x0b6b2e)),
                                 .borderWidth = 10,
                                 .border = goldLeaf,
                                 .shadow = {green, 30}});
    grid.Cell({200, 72}).Add<Image>(
        Shape{.radius = Shape::round, .fill = Gradient::Horizontal(pink, violet), .shadow = {pink, 20}});
    grid.Cell({200, 90}).Add<Image>(Shape{.radius = 20, .fill = Rgb(0, 0.5f), .borderWidth = 3, .border = sky});
    grid.Cell().Add<Image>(Shape{.radius = 24,
                                 .fill = Gradient::Radial(Rgb(0xc2570c), Rgb(0x3b1206)),
                                 .borderWidth = 4,
                                 .border = cream,
                                 .shadow = {gold, 22}});
    grid.Cell().Add<Image>(Shape{.radius = 48, .fill = Gradient::Linear(sky, violet, -45), .corners = Corners::Top});
    grid.Cell({110, 110}).Add<Image>(Shape{.radius = Shape::round, .fill = gold, .softness = 40});
    Node& plain = grid.Cell({120, 120});
    plain.Add<Image>(pink);
    plain.SetRotation(12);
}

void ShowFits(Grid& grid) {
    const Sprite sunset = Sunset();
    for (const Fit fit : {Fit::Stretch, Fit::Contain, Fit::Cover}) grid.Cell().Add<Image>(sunset, fit);
    grid.Cell().Add<Image>(sunset, Fit::Tile).sliceScale = 0.22f;
    grid.Cell({200, 130}).Add<Image>(Frame());
    grid.Cell().Add<Image>(sunset, Fit::Cover).shape =
        Shape{.radius = Shape::round, .borderWidth = 6, .border = goldLeaf};
    grid.Cell().Add<Image>(sunset, Fit::Contain).flipX = true;
    grid.Cell().Add<Image>(Star().WithPose({.scale = {1.1f, 0.8f}, .rotation = 20, .flash = 0.5f}));
}

void ShowFillsAndMaterials(Grid& grid) {
    const Sprite sunset = Sunset();
    Image& bar =
        grid.Cell({200, 44}).Add<Image>(Shape{.radius = Shape::round, .fill = Gradient::Horizontal(green, gold)});
    bar.SetFillAmount(0.7f);
    // With a clear fill only the border is left to sweep: 0.7 uncovers 252 degrees, clockwise from
    // the top.
    Image& ring =
        grid.Cell().Add<Image>(Shape{.radius = Shape::round, .fill = Color::Clear, .borderWidth = 18, .border = sky});
    ring.fill = Fill::Clockwise;
    ring.SetFillAmount(0.7f);
    Image& wedge = grid.Cell().Add<Image>(sunset, Fit::Cover);
    wedge.fill = Fill::CounterClockwise;
    wedge.SetFillAmount(0.4f);
    grid.Cell().Add<Image>(sunset, Fit::Cover).material.greyscale = 1;
    grid.Cell().Add<Image>(Star()).material.shine = {.strength = 0.9f, .period = 2, .duration = 2};

    Node& tile = grid.Cell({190, 150});
    tile.Add<Image>(Shape{.radius = 24, .fill = night});
    tile.Add<BorderBeam>().period = 2.5f;

    Node& card = grid.Cell();
    card.Add<Image>(sunset, Fit::Cover).shape = Shape{.radius = 16};
    PaintedMask scratches;
    // The strokes are in fractions of the image, with y upwards: from the upper left to the right,
    // then on from the same point to the lower left, so they join. Where they pass, the cover is
    // taken away and the sunset under it shows.
    scratches.Paint({0.2f, 0.8f}, {0.8f, 0.65f}, {0.12f, 0.12f});
    scratches.Paint({0.8f, 0.65f}, {0.3f, 0.25f}, {0.12f, 0.12f});
    const Shape cover{.radius = 16, .fill = Gradient::Linear(Rgb(0xcbd5e1), Rgb(0x64748b), -45)};
    card.Add<Image>(cover).material.paintedMask = scratches.GetTexture();

    Node& lights = grid.Cell();
    for (int i = 0; i < 3; ++i) {
        // The centres stand 32 units out, less than the radius of 55, so all three discs cover the
        // middle, where red, green and blue add up to white.
        Node& light = lights.AddChild("Light", {.at = Rotated({0, 32}, float(i) * 120), .size = {110, 110}});
        light.Add<Image>(Shape{.radius = Shape::round, .fill = Color::FromHsv(float(i) / 3, 1, 1)}).blend =
            Blend::Additive;
    }
}

// Every face is a child of a side that is tilted about the cube's centre, so the face's depth
// moves it along the tilted axis: -55, half of the edge of 110, brings it out to the surface. Back
// faces are hidden, and the faces of a cube that remain do not cover one another, so their drawing
// order does not matter.
void AddCube(Node& cell) {
    cell.Add<Perspective>(400);
    Node& cube = cell.AddChild("Cube");
    cube.SetTilt({-25, 35});
    const Vec2 tilts[] = {{0, 0}, {0, 90}, {0, 180}, {0, -90}, {90, 0}, {-90, 0}};
    for (float hue = 0; const Vec2 tilt : tilts) {
        Node& side = cube.AddChild("Side");
        side.SetTilt(tilt);
        Node& face = side.AddChild("Face", {.size = {110, 110}});
        face.SetDepth(-55);
        const Color color = Color::FromHsv(hue++ / 6, 0.7f, 0.95f);
        face.Add<Image>(Shape{.radius = 6, .fill = color, .borderWidth = 3, .border = cream}).hideBackFace = true;
    }
}

void ShowClipsAndDepth(Grid& grid) {
    const Sprite sunset = Sunset();
    const auto addLargePicture = [&](Node& parent) {
        parent.AddChild("Picture", {.size = {300, 200}}).Add<Image>(sunset);
    };
    Node& clip = grid.Cell({130, 130});
    clip.Add<RectMask>();
    clip.SetRotation(20);
    addLargePicture(clip);
    // Child 0 is the picture, as the badge is added later. Turned back by the clip's angle, it
    // stays upright in a slanted window.
    clip.Child(0).SetRotation(-20);
    clip.AddChild("Badge", {.at = {65, 65}, .size = {56, 56}}).Add<Image>(Star()).maskable = false;

    Node& mask = grid.Cell({190, 190});
    mask.Add<Image>(Star());
    mask.Add<Mask>(false);
    addLargePicture(mask);

    Node* group = &grid.Cell();
    for (const float side : {160.0f, 110.0f, 60.0f}) {
        group = &group->AddChild("Group", {.size = {side, side}});
        // Each group lies inside the one before, so the opacities multiply: 0.6, 0.36 and about
        // 0.22.
        group->Add<CanvasGroup>(0.6f);
        group->Add<Image>(Shape{.radius = 20, .fill = sky});
    }

    Node& stack = grid.Cell();
    // The orders count down 2, 1, 0 against the order of siblings: gold is added first and lies on
    // top at (28, 28), violet is added last and lies lowest at (-28, -28). The position is read
    // before `order--` changes the count.
    for (int order = 2; const Color color : {gold, pink, violet}) {
        Node& layer = stack.AddChild("Layer", {.at = Vec2(float(order - 1) * 28), .size = {100, 100}});
        layer.Add<Canvas>(order--);
        layer.Add<Image>(Shape{.radius = 16, .fill = color, .shadow = {Rgb(0, 0.7f)}});
    }

    Node& card = grid.Cell({220, 160});
    card.Add<Perspective>(400);
    card.SetTilt({0, 50});
    card.Add<Image>(sunset).shape = Shape{.radius = 16, .borderWidth = 5};

    Node& drum = grid.Cell();
    drum.Add<Perspective>(300);
    // The front cell comes last so that it is drawn over its neighbours. At 42 degrees a cell sits
    // 66.9 up and 100 - 74.3 = 25.7 deep, on a drum of radius 100 whose front has depth 0.
    for (const float degrees : {-42.0f, 42.0f, 0.0f}) {
        const Vec2 onDrum = Rotated({100, 0}, degrees);
        Node& cell = drum.AddChild("Cell", {.at = {0, onDrum.y}, .size = {150, 74}});
        cell.SetTilt({degrees, 0});
        cell.SetDepth(100 - onDrum.x);
        cell.Add<Image>(Shape{.radius = 6, .fill = degrees == 0 ? Rgb(0x5b21b6) : Rgb(0x3b0f80)});
        cell.Add<Image>(Star(), Fit::Contain);
    }
    AddCube(grid.Cell());

    Node& shown = grid.Cell();
    Node& source = shown.AddChild("Source", {.size = {160, 160}});
    source.Add<Image>(sunset, Fit::Cover);
    source.AddChild("Moving", {.size = {70, 70}}).Add<Orbit>().GetNode().Add<Image>(Star());
    shown.Add<Image>(source.Add<RenderTexture>(128, 128).GetSprite()).shape = Shape{.radius = 40};
}

void ShowLinesAndParticles(Grid& grid) {
    const std::vector<Vec2> zigzag{{-90, 50}, {-45, -50}, {0, 50}, {45, -50}, {90, 0}};
    grid.Cell().Add<Polyline>(zigzag, 8, gold).glow = 18;
    Polyline& traced = grid.Cell().Add<Polyline>(zigzag, 22, sky.WithAlpha(0.5f));
    // Of the line's 396 units 317 are drawn, which ends it shortly before the third turn.
    traced.progress = 0.8f;
    traced.cap = LineCap::Butt;
    Polyline& loop = grid.Cell().Add<Polyline>(std::vector<Vec2>{{0, 70}, {-75, -55}, {75, -55}}, 5, pink);
    loop.closed = true;
    loop.glow = 14;

    Node& comet = grid.Cell().AddChild("Comet");
    comet.Add<Orbit>();
    comet.Add<Trail>(22, 0.6f, gold).blend = Blend::Additive;

    Node& sparkler = grid.Cell().AddChild("Sparkler");
    sparkler.Add<Orbit>();
    sparkler.Add<Particles>(ParticleOptions{.rate = 120,
                                            .life = 0.6f,
                                            .speed = {5, 40},
                                            .size = {10, 26},
                                            .endScale = 0,
                                            .colors = {sky, violet},
                                            .blend = Blend::Additive,
                                            .leaveBehind = true});
    // Shot straight up at 220 to 320 against a gravity of 600, a star climbs about 40 to 85 units.
    grid.Cell().Add<Particles>(ParticleOptions{.sprites = {Star()},
                                               .rate = 20,
                                               .direction = {65, 115},
                                               .speed = {220, 320},
                                               .gravity = {0, -600},
                                               .size = {26, 44},
                                               .spin = {-200, 200},
                                               .prewarm = true});
    grid.Cell().Add<Particles>(ParticleOptions{.sprites = {Sprite::FromBitmap({3, 5, Color::White})},
                                               .rate = 40,
                                               .life = 1.5f,
                                               .area = {180, 120},
                                               .direction = -90,
                                               .speed = {20, 50},
                                               .size = 10,
                                               .rotation = {0, 360},
                                               .spin = {-90, 90},
                                               .tumble = {200, 500},
                                               .colors = {gold, pink, sky, green},
                                               .fadeIn = 0.1f,
                                               .prewarm = true});
    grid.Cell().Add<Particles>(ParticleOptions{.rate = 90,
                                               .life = {0.5f, 0.9f},
                                               .area = {50, 10},
                                               .direction = {80, 100},
                                               .speed = {60, 120},
                                               .size = 70,
                                               .endScale = 0.2f,
                                               .colors = {Rgb(0xff9a2e, 0.4f)},
                                               .endTint = Rgb(0xff2000),
                                               .blend = Blend::Additive,
                                               .prewarm = true});
}

const GalleryPage page("render", [](Node& canvas) {
    Node& backdrop = canvas.AddChild("Backdrop", {.anchor = Anchor::Fill});
    backdrop.Add<Image>(Shape{.fill = Gradient::Radial(Rgb(0x3b2470), Rgb(0x1a1036))});
    Grid grid(canvas);
    ShowShapes(grid);
    ShowFits(grid);
    ShowFillsAndMaterials(grid);
    ShowClipsAndDepth(grid);
    ShowLinesAndParticles(grid);
});

} // namespace
} // namespace Engine
