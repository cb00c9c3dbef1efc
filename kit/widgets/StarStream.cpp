#include "kit/widgets/StarStream.h"

#include "engine/drive/DriveCommand.h"
#include "engine/render/MeshBuilder.h"

namespace Kit {
namespace {

const DriveDetail starsInFlight{[](const Node& node, Json& about) {
    if (const auto* stream = node.Get<StarStream>()) about.Set("stars", int(stream->Stars().size()));
}};

} // namespace

StarStream::StarStream(SpriteOrName sprite, float size, int poolSize) : sprite(std::move(sprite)), size(size) {
    starPool.reserve(std::size_t(std::max(poolSize, 0)));
}

void StarStream::Begin() {
    End();
    Prewarm();
    untilSpawn = 0;
}

void StarStream::End() {
    untilSpawn.reset();
    starPool.clear();
}

Vec2 StarStream::Area() const {
    const Vec2 area = GetNode().Size();
    return area.x > 0 && area.y > 0 ? area : Vec2(800, 600);
}

void StarStream::Update() {
    if (!untilSpawn) return;
    const float seconds = Clock::DeltaTime();
    for (Star& star : starPool) star.age += seconds;
    std::erase_if(starPool, [](const Star& star) { return star.age >= star.life; });
    *untilSpawn -= seconds;
    if (*untilSpawn > 0) return;
    untilSpawn = SpawnNext();
}

void StarStream::Draw(MeshBuilder& mesh) {
    for (const Star& star : starPool) {
        const Look look = LookOf(star, star.age / star.life);
        mesh.AddSprite(sprite, star.Position(), Vec2(size * look.scale), look.rotation,
                       Color::White.WithAlpha(look.alpha));
    }
}

} // namespace Kit
