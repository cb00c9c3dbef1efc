/*
 * Registers a gallery page that shows animated rigs, frame sequences, a film and a small physics
 * board on one canvas. The page's function calls one builder for each of the four, and each places
 * its nodes at fixed coordinates in its own part of the canvas. What has to go on afterwards, the
 * changing frames and the falling coins, is left to repeating callbacks started with `Every`.
 */
#include "engine/Engine.h"
#include "engine/testing/Gallery.h"

namespace Engine {
namespace {

void Caption(Node& canvas, Vec2 at, std::string text) {
    Text(canvas, "Caption", {.at = at, .text = std::move(text), .fontSize = 26});
}

void ShowRig(Node& canvas) {
    const Rig rig = Assets::GetRig("gallery/actor");
    Vec2 at{-820, 380};
    for (const char* animation : {"idle", "win", "celebrate", "appear", "spin", "jump", "attack", "explode"}) {
        canvas.AddChild(animation, {.at = at, .size = {170, 170}}).Add<RigGraphic>(rig, animation);
        Caption(canvas, at - Vec2(0, 120), animation);
        at.x += 234;
    }
}

void ShowSequences(Node& canvas) {
    for (int i = 0; i < 5; ++i) {
        const std::string name = fmt::format("gallery/motion/{}", i);
        Image& image = Picture(canvas, name, {.at = {-820 + 170 * i, 100}, .size = {140, 140}});
        // The frame follows from the clock and not from a count of calls, so a late call skips
        // frames and does not slow the sequence. At time 2.5 and rate 10, a sequence of 8 frames
        // shows number 25 % 8 = 1.
        const auto showFrame = [&image, frames = Assets::GetSequence(name), rate = Assets::SequenceRate(name)] {
            image.SetSprite(frames.at(std::size_t(Clock::Time() * rate) % frames.size()));
        };
        Every(image, 0, 0.02, showFrame);
    }
    Caption(canvas, {-480, 0}, "sequences");
}

void ShowFilm(Node& canvas) {
    // Both pictures below draw from this one player, so they show the same moment of the film.
    VideoPlayer& player = canvas.Add<VideoPlayer>(Assets::GetFilm("gallery/film"), true, true);
    canvas.AddChild("Whole", {.at = {-620, -240}, .size = {560, 400}}).Add<VideoImage>(player, Fit::Contain);
    canvas.AddChild("Cropped", {.at = {-190, -240}, .size = {240, 400}}).Add<VideoImage>(player, Fit::Cover);
    Caption(canvas, {-480, -480}, "one film, whole and cropped");
}

// Gives the disc a collider but no `Body`: the pegs go without, and `ShowPhysics` adds one to each
// coin.
Node& Disc(Node& board, Vec2 at, float diameter, const char* sprite) {
    Node& disc = Picture(board, "Disc", {.at = at, .size = Vec2(diameter), .sprite = sprite}).GetNode();
    disc.Add<Collider>(ColliderOptions{.shape = ColliderShape::Circle, .material = {.bounciness = 0.3f}});
    return disc;
}

void ShowPhysics(Node& canvas) {
    Node& board = Panel(canvas, "Board", {.at = {460, -130}, .size = {840, 620}, .clips = true});
    board.Add<PhysicsWorld>();
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < row + 3; ++column) {
            // Each row has one peg more than the row above and starts 48 further left, so its pegs
            // stand under the gaps. Row 0 has x = -96, 0, 96 at y = 200; row 1 has -144, -48, 48,
            // 144 at y = 120.
            Node& peg = Disc(board, {(column * 2 - row - 2) * 48, 200 - row * 80}, 20, "fx/circle");
            peg.Require<Collider>().onCollisionEnter.Add(peg, [&peg] { peg.Require<Image>().SetColor(Rgb(0xffc83d)); });
        }
    }

    // Takes away the coins that have left the board, which would otherwise pile up without end. It
    // is far wider than the board because no walls hold the coins in.
    Node& drain = board.AddChild("Drain", {.at = {0, -400}, .size = {4000, 100}});
    drain.Add<Collider>(ColliderOptions{.isTrigger = true}).onTriggerEnter.Add(drain, [](Collider& coin) {
        coin.GetNode().Destroy();
    });
    Every(board, 0, 0.3, [&board] { Disc(board, {Random::Range(-40.0f, 40.0f), 290}, 44, "fx/coin").Add<Body>(); });
    Caption(canvas, {460, -480}, "bodies, contacts and a trigger");
}

const GalleryPage page("motion", [](Node& canvas) {
    ShowRig(canvas);
    ShowSequences(canvas);
    ShowFilm(canvas);
    ShowPhysics(canvas);
});

} // namespace
} // namespace Engine
