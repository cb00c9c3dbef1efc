/*
 * Builds a cube out of six flat pictures and turns it so that a chosen colour faces the front. The
 * nodes are nested: the lift carries a fixed slant and the height, the body inside it the turn, so
 * neither movement disturbs the other. One table of tilts places the faces and also gives the body
 * its goals.
 */
#include "Cube.h"

#include "kit/widgets/Pulse.h"

namespace Platform::Games::OT_NUVEX {
namespace {

constexpr float edge = 170;
constexpr float liftHeight = 190;
/// For each colour, the tilt that brings its face to the front.
constexpr std::array<Vec2, Cube::colorCount> cubeRotationPoints{
    {{0, 0}, {0, 90}, {0, 180}, {0, -90}, {90, 0}, {-90, 0}}};

} // namespace

Cube& Cube::Build(Node& parent, Vec2 at, int color) {
    Node& node = Group(parent, "Cube", {.at = at, .size = Vec2(edge)});
    node.Add<Perspective>();
    Cube& cube = node.Add<Cube>();
    Picture(node, "Shadow", {.at = {10, -20}, .size = Vec2(edge * 2), .sprite = "fx/glow", .color = Color::Black});
    cube.glow = Picture(node, "Glow", {.size = Vec2(330), .sprite = "cube-glow"}).GetNode();
    cube.glow->Add<Pulse>();
    cube.glow->SetActive(false);
    cube.lift = Group(node, "Lift");
    cube.lift->SetTilt({14, 14});
    cube.body = Group(*cube.lift, "Body");
    cube.body->SetTilt(cubeRotationPoints.at(std::size_t(color)));

    for (int side = 0; side < colorCount; ++side) {
        Node& hinge = Group(*cube.body, "Side");
        // The side gets the opposite of the body's tilt for its colour, so the two cancel when
        // that colour is chosen: -90 and 90 leave side 1 facing front.
        hinge.SetTilt(-cubeRotationPoints[std::size_t(side)]);
        Image& face = Picture(hinge, "Face", {.size = Vec2(edge + 1), .sprite = fmt::format("face/{}", side)});
        // The depth counts along the hinge's own tilted axis, so the same -85 moves each face
        // outward to its own side.
        face.GetNode().SetDepth(-edge / 2);
        face.hideBackFace = true;
        cube.faces.emplace_back(face);
    }
    return cube;
}

void Cube::StartRotation(int color, float duration) {
    if (color < 0 || color >= colorCount) return;
    turn.Kill(true);
    const Vec2 from = body->Tilt();
    const Vec2 to = cubeRotationPoints[std::size_t(color)];
    // The goal may leave the table's range: from 180 to -90 the short way is +90, which ends at
    // 270, the same position.
    const Vec2 shortestWay{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y)};
    const auto setDepth = [this](double depth) { lift->SetDepth(float(depth)); };
    turn = Tweens::Sequence(this)
               .Append(Tweens::Tilt(*body, from + shortestWay, 0.3f * duration))
               .Join(Tweens::Number(this, 0, -liftHeight, 0.35f * duration, setDepth).SetEase(Ease::OutQuad))
               .Append(Tweens::Number(this, -liftHeight, 0, 0.35f * duration, setDepth).SetEase(Ease::InQuad));
}

void Cube::EnableAnimObjects() {
    glow->SetActive(true);
    glow->Require<Pulse>().StartPulse(1.08f, 0.4f);
}

void Cube::ResetAnimObject() { glow->SetActive(false); }

// The light comes from the front, so that the face that counts is the bright one.
void Cube::LateUpdate() {
    for (const Ref<Image>& face : faces) {
        const float facing = std::abs(glm::normalize(Vec3(face->GetNode().WorldMatrix()[2])).z);
        // A face seen edge-on gets 0.25. From a facing of about 0.915 the sum passes 1 and is
        // clamped, so the cube's slight slant does not dim its front.
        const float light = Clamp01(0.25f + 0.82f * facing);
        face->tint = {light, light, light, 1};
    }
}

} // namespace Platform::Games::OT_NUVEX
