/*
 * Builds the wheel's screen from two turning rings and the parts that stay still. The labels are
 * children of the inner ring and turn with its wedges, while hub and pointer hang on the outer
 * group and do not. Ring::Turn later moves whatever is built under a ring's node.
 */
#include "core/launch/minigames/Glitter.h"
#include "core/launch/minigames/wheel/SpinWheelView.h"

namespace Platform::Core {
namespace {

constexpr float labelRadiusRatio = 0.66f;

/// Its text runs outward along the wedge.
Label& WedgeLabel(Node& wheel, int index) {
    const float degrees = float(index) * segmentAngle;
    // Angles run clockwise from the top, so sine gives x and cosine gives y: wedge 0 points to (0,
    // 1), wedge 3 at 90 degrees to (1, 0).
    const Vec2 outward{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
    Label& label = Text(wheel, "WedgeLabel",
                        {.at = outward * labelRadiusRatio * wheel.Size().x / 2.0f,
                         .size = {190, 84},
                         .style = Glitter::Lettering(72, Glitter::Ivory)});
    // Rotation counts anticlockwise: wedge 0 gets 90 and reads upward, wedge 3 gets 0, wedge 6
    // gets -90 and reads downward.
    label.GetNode().SetRotation(90 - degrees);
    return label;
}

} // namespace

SpinWheelView::Ring SpinWheelView::Ring::Build(Node& parent, const std::string& name, std::string_view sprite) {
    Ring ring{Picture(parent, name, {.sprite = sprite}).GetNode()};
    for (int index = 0; Ref<Image> & ghost : ring.ghosts)
        ghost =
            Picture(*ring.node, fmt::format("{}_Blur{}", name, index++), {.anchor = Anchor::Fill, .sprite = sprite});
    // Puts the ring in its resting state, with the ghosts switched off.
    ring.Turn(0, 0);
    return ring;
}

void SpinWheelView::BuildScreen(Node& content) {
    BuildStage(content, {.art = "mini/wheel",
                         .hint = "Spin the wheel to win your prize!",
                         .titleAt = {-820, 40},
                         .hintPlace = {.at = {820, -250}, .size = {520, 130}}});

    Node& wheel = Group(content, "Wheel", {.at = {0, -24}});
    Glitter::Rays(wheel, Rgb(0xffb3f0).WithAlpha(0.35f), {.size = {1700, 1700}});
    Panel(wheel, "Shadow",
          {.size = {940, 940},
           .style = Shape{.radius = Shape::round, .fill = Color::Black, .shadow = {Color::Black.WithAlpha(0.6f), 50}}});
    innerWheel = Ring::Build(wheel, "InnerWheel", "mini/wheel/wedges");
    // Label and wedge share an index, which LoadValues and Play rely on.
    for (int index = 0; index < segmentCount; ++index) labels.emplace_back(WedgeLabel(*innerWheel.node, index));
    outerWheel = Ring::Build(wheel, "OuterWheel", "mini/wheel/ring");
    Picture(wheel, "Hub", {.sprite = "mini/wheel/hub"}).material.shine = {.strength = 0.6f, .period = 3};
    // The pivot is the point about which FlickPointer swings the picture.
    pointer =
        Picture(wheel, "Pointer", {.anchor = {.pivot = {0.5f, 0.69f}}, .at = {0, 478}, .sprite = "mini/wheel/pointer"})
            .GetNode();
    burst = Glitter::Burst(wheel, {0, 280});

    spinButton = BuildPlayButton(content, "Spin", "SPIN", {820, 0});
}

} // namespace Platform::Core
