/*
 * Makes the shared decorations of the mini games: lettering, glows, turning rays and particle
 * effects, along with the Drift component that keeps a node moving. The builders add a child to
 * the given parent, and all but Motes and Lettering return what they added, so that the caller can
 * adjust or play it.
 */
#include "core/launch/minigames/Glitter.h"

namespace Platform::Core::Glitter {

void Drift::Update() {
    Node& node = GetNode();
    const float wave = float(std::sin((Clock::RealTime() / motion.period + motion.phase) * 2 * std::numbers::pi));
    // Wrapped before the cast to float, so the angle stays precise however long the clock has run.
    // At -10 degrees a second, 50 seconds give -500, which becomes -140.
    if (motion.spin != 0) node.SetRotation(float(std::fmod(Clock::RealTime() * motion.spin, 360)));
    // Measured from home and not from the current height, so the offsets never add up.
    if (motion.bob != 0) node.SetY(home.y + wave * motion.bob);
    // The scale swings about 1, whatever scale the node had before.
    if (motion.pulse != 0) node.SetScale(1 + wave * motion.pulse);
}

TextStyle Lettering(float size, TextGradient gradient) {
    return {.font = Font::Display,
            .size = size,
            .gradient = gradient,
            .outline = {0.09f, Rgb(0x2a0f1c)},
            .shadow = {Color::Black.WithAlpha(0.5f)},
            .minSize = size / 4};
}

Image& Glow(Node& parent, Color color, const Place& place) {
    Image& glow = parent.AddChild("Glow", place).Add<Image>("fx/glow");
    glow.SetColor(color);
    glow.blend = Blend::Additive;
    return glow;
}

// Keeps the colour and additive blend that Glow sets, and replaces its sprite and node name. A
// full turn takes 36 seconds.
Image& Rays(Node& parent, Color color, const Place& place) {
    Image& rays = Glow(parent, color, place);
    rays.SetSprite("fx/rays");
    rays.GetNode().SetName("Rays");
    rays.GetNode().Add<Drift>(Drift::Motion{.spin = -10});
    return rays;
}

// Runs on real time, so it does not depend on the game clock's pace.
Particles& Burst(Node& parent, Vec2 at) {
    return parent.AddChild("Burst", {.at = at})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/spark"), Assets::GetSprite("fx/star")},
                                        .burst = 46,
                                        .life = {0.6f, 1.2f},
                                        .speed = {300, 1000},
                                        .gravity = {0, -500},
                                        .drag = 2,
                                        .size = {26, 70},
                                        .endScale = 0.3f,
                                        .spin = {-240, 240},
                                        .colors = {Rgb(0xffe27a), Color::White, Rgb(0xffb02e)},
                                        .blend = Blend::Additive,
                                        .playOnEnable = false,
                                        .timeBase = TimeBase::Real});
}

// A light travels between 56 and 350 units in its life, far less than the height of the area, so
// lights must appear all over it. Prewarming fills the area from the first frame.
void Motes(Node& parent) {
    parent.AddChild("Motes").Add<Particles>(
        ParticleOptions{.sprites = {Assets::GetSprite("fx/bokeh"), Assets::GetSprite("fx/spark")},
                        .rate = 7,
                        .life = {4, 7},
                        .area = {2340, 1200},
                        .direction = {75, 105},
                        .speed = {14, 50},
                        .size = {14, 48},
                        .colors = {Rgb(0xffe27a).WithAlpha(0.5f), Color::White.WithAlpha(0.35f)},
                        .fadeIn = 0.3f,
                        .blend = Blend::Additive,
                        .prewarm = true});
}

} // namespace Platform::Core::Glitter
