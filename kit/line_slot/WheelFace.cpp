/*
 * Builds a wheel's nodes under the given parent and hands back references, through which a caller
 * can turn the wheel and write its labels.
 */
#include "kit/line_slot/WheelFace.h"

namespace Kit::LineSlot {

WheelFace BuildWheelFace(Node& parent, Vec2 at, int slices, std::string_view picture) {
    constexpr float diameter = WheelFace::diameter;
    WheelFace face;
    face.wheel = Picture(parent, "Wheel", {.at = at, .size = Vec2(diameter), .sprite = picture}).GetNode();
    const TextStyle style{.font = Font::Display, .size = 56, .outline = {0.1f}, .lineSpacing = -0.2f};
    for (int slice = 0; slice < slices; ++slice) {
        Node& spoke = face.wheel->AddChild(fmt::format("Slice{}", slice));
        // Negative angles run clockwise: of 8 slices, slice 2 gets -90 and points right.
        spoke.SetRotation(-360.0f * float(slice) / float(slices));
        Label& label = Text(spoke, "Prize", {.at = {0, diameter * 0.3f}, .size = {190, 104}, .style = style});
        label.GetNode().SetRotation(90);
        face.spokes.emplace_back(spoke);
        face.labels.emplace_back(label);
    }
    // A child of the parent, not of the wheel, so it stays put while the wheel turns.
    face.pointer =
        Picture(parent, "Pointer", {.at = at + Vec2(0, diameter / 2 - 6), .size = {110, 130}, .sprite = "pointer"})
            .GetNode();
    return face;
}

} // namespace Kit::LineSlot
