/*
 * Works out the beam's place and fade for this moment, then leaves the geometry to the mesh
 * builder.
 */
#include "engine/render/BorderBeam.h"

#include "engine/base/Clock.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"

namespace Engine {

void BorderBeam::Draw(MeshBuilder& mesh) {
    constexpr float fadeShare = 0.12f;
    const bool circles = period > 0;
    const float lap = progress + (circles ? float(std::fmod(Clock::RealTime() / period, 1.0)) : 0);
    // With `progress` at 0.06 the beam is half faded, 0.06 / 0.12; at 0 it adds nothing.
    const Color fade = Color::White.WithAlpha(circles ? 1 : Clamp01(std::min(lap, 1 - lap) / fadeShare));
    if (fade.a <= 0 || strokeWidth <= 0) return;
    mesh.AddBeam(GetNode().LocalRect(), cornerRadius, strokeWidth, lap, length, headColor * fade, tailColor * fade);
}

} // namespace Engine
