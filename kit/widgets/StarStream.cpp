/*
 * Keeps a pool of moving stars and draws them as sprites in one mesh. While the stream runs,
 * `Update` ages the stars, drops the finished ones and asks the derived class for new ones when
 * the wait is over; `Draw` asks it for their look. `untilSpawn` is both the wait and the running
 * state, so an empty one stops all updates.
 */
#include "kit/widgets/StarStream.h"

#include "engine/drive/DriveCommand.h"
#include "engine/render/MeshBuilder.h"

namespace Kit {
namespace {

const DriveDetail starsInFlight{[](const Node& node, Json& about) {
    const auto* stream = node.Get<StarStream>();
    if (!stream) return;
    about.Set("stars", int(stream->Stars().size()));
    // How many are on their way in each picture.
    std::vector<int> pictures(std::size_t(stream->PictureCount()), 0);
    for (const StarStream::Star& star : stream->Stars())
        if (star.picture >= 0 && star.picture < int(pictures.size())) ++pictures[std::size_t(star.picture)];
    about.Set("pictures", pictures);
}};

} // namespace

StarStream::StarStream(std::vector<SpriteOrName> pictures, float size, int poolSize)
    : pictures(std::move(pictures)), size(size) {
    starPool.reserve(std::size_t(std::max(poolSize, 0)));
}

// The old stars have to go before `Prewarm` adds its own. A wait of 0 then makes the next update
// spawn at once.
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
    return {area.x > 0 ? area.x : 800, area.y > 0 ? area.y : 600};
}

void StarStream::Update() {
    if (!untilSpawn) return;
    const float seconds = Clock::DeltaTime();
    for (Star& star : starPool) star.age += seconds;
    // Removal comes before spawning, so new stars are not aged by the frame that launches them.
    std::erase_if(starPool, [](const Star& star) { return star.age >= star.life; });
    *untilSpawn -= seconds;
    if (*untilSpawn > 0) return;
    // The new wait replaces the old one, so a long frame brings one spawn, not several.
    untilSpawn = SpawnNext();
}

void StarStream::Draw(MeshBuilder& mesh) {
    if (pictures.empty()) return;
    for (const Star& star : starPool) {
        const Look look = LookOf(star, star.age / star.life);
        // The clamp needs at least one picture, which the early return ensures; an index out of
        // range is drawn in the nearest picture.
        const std::size_t picture = std::size_t(std::clamp(star.picture, 0, int(pictures.size()) - 1));
        mesh.AddSprite(pictures[picture], star.Position(), Vec2(size * look.scale), look.rotation,
                       Color::White.WithAlpha(look.alpha));
    }
}

} // namespace Kit
