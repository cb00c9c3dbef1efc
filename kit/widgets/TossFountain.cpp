/*
 * Throws pooled pictures in batches, each piece on a tween sequence of its own. StartFountain
 * tosses a batch and sets a repeating timer; SpawnBatch draws each flight's durations, start,
 * scale and side, lets the aim fill in rise and drift, and launches a piece from the pool, which
 * goes back when its sequence completes. Stopping cancels the timer and, where the node has a
 * CanvasGroup, fades the whole before the pieces are taken back. ClearAll does the same at once,
 * and also runs when the fountain is switched off.
 */
#include "kit/widgets/TossFountain.h"

namespace Kit {
namespace {

// A range whose most lies below its least counts as its least alone: (5, 2) gives 5.
float Within(Vec2 range) { return Random::Range(range.x, std::max(range.y, range.x)); }

// The least is raised to 1, so a count is never zero or negative. The 1 is added because the
// integer draw leaves out its upper end: (12, 12) draws from 12 up to but not including 13.
int CountWithin(std::pair<int, int> range) {
    const int least = std::max(range.first, 1);
    return Random::Range(least, std::max(range.second, least) + 1);
}

float EitherSide() { return Random::Value() < 0.5f ? -1.0f : 1.0f; }

TossedPiece& BuildPiece(Node& parent, const TossOptions& options) {
    Image& face = Picture(parent, options.pieceName, {.size = Vec2(options.coinSize), .sprite = options.sprite});
    // A shared flip is set going once, when the piece is built. With variants the look is chosen
    // at each launch instead, and an animation is needed only if one of them has several frames.
    if (options.variants.empty() && !options.flip.empty()) {
        if (options.flipsBySteps) ImageAnimation::Stepped(face.GetNode(), options.flip);
        else face.GetNode().Add<ImageAnimation>().SetSequence(options.flip);
    } else if (std::ranges::any_of(options.variants, [](const Frames& look) { return look.textureArray.size() > 1; }))
        ImageAnimation::On(face);
    return face.GetNode().Add<TossedPiece>(face);
}

} // namespace

CoinThrow ThrowByAngle(float launchAngle, float angleSpread, Vec2 launchPowerRange) {
    return [=](CoinFlight& flight) {
        // Half of a draw from minus to plus the spread: 80 about 90 gives angles from 50 to 130
        // degrees.
        const float angle = glm::radians(launchAngle + 0.5f * Random::Range(-angleSpread, angleSpread));
        const float power = Within(launchPowerRange);
        flight.riseY = power * std::sin(angle);
        // The sideways speed is what covers power * cos(angle) during the rise, kept up for the
        // whole flight. With power 100, 60 degrees and 0.5 seconds each way, the drift is 1 * 100
        // * 0.5 / 0.5 = 100. The rise must last longer than 0, which SpawnBatch sees to.
        flight.driftX = (flight.upDuration + flight.downDuration) * power * std::cos(angle) / flight.upDuration;
    };
}

CoinThrow ThrowByRanges(Vec2 riseRange, Vec2 driftXRange) {
    return [=](CoinFlight& flight) {
        flight.riseY = Within(riseRange);
        flight.driftX = Within(driftXRange) * flight.side;
    };
}

// Puts a pooled piece back to a fresh start, whatever its last flight left on it, and then builds
// one sequence lasting the rise and the fall together. The caller hangs the return to the pool on
// the tween it gets back.
Tween TossedPiece::Launch(const CoinFlight& flight, const TossOptions& options) {
    Node& piece = GetNode();
    flightSequence.Kill();
    fadeTween.Kill();
    const Vec2 start = flight.from;
    const float up = flight.upDuration, down = flight.downDuration;
    piece.SetPosition(start);
    piece.SetRotation(Random::Range(options.rotationRange.x, options.rotationRange.y));
    piece.SetScale(flight.scale * options.scaleFromFactor);
    if (!options.variants.empty()) {
        const Frames& look = Random::Pick(options.variants);
        if (look.textureArray.size() == 1) face->SetSprite(look.textureArray.front());
        else if (auto* turning = piece.Get<ImageAnimation>()) turning->PlaySequence(look, true);
    } else if (auto* flip = piece.Get<ImageAnimation>()) {
        flip->StartAnimation();
    }
    // Held within the rise, so that the piece is fully visible by the top at the latest; a
    // negative duration counts as none.
    const float fadeIn = std::clamp(options.coinFadeInDuration, 0.0f, up);
    // With no fade-in the alpha still has to be set to 1, since an earlier fade-out may have left
    // this piece at 0.
    face->SetAlpha(fadeIn > 0 ? 0 : 1);
    // The first is a fixed height that pieces share wherever they start; the second is measured
    // down from this piece's own start.
    const float landing = options.fallToY ? *options.fallToY : start.y - options.fallDistance;
    // Rise and fall follow each other on y while one x tween spans both, so the drift does not
    // restart at the top. With 0.5 seconds up and 0.7 down, the fall begins at 0.5 and both end at
    // 1.2.
    flightSequence =
        Tweens::Sequence(this)
            .Insert(0, Tweens::MoveY(piece, start.y + flight.riseY, up).SetEase(options.upEase))
            .Insert(up, Tweens::MoveY(piece, landing, down).SetEase(options.downEase))
            .Insert(0, Tweens::MoveX(piece, start.x + flight.driftX, up + down).SetEase(options.driftEase));
    // With both factors at 1 the scale set above already holds for the whole flight, so no tween
    // is spent on it.
    if (options.scaleFromFactor != 1 || options.scaleToFactor != 1)
        flightSequence.Insert(0, Tweens::Scale(piece, flight.scale, up).SetEase(Ease::OutQuad))
            .Insert(up, Tweens::Scale(piece, flight.scale * options.scaleToFactor, down).SetEase(Ease::InQuad));
    if (fadeIn > 0) flightSequence.Insert(0, Tweens::Fade(*face, 1, fadeIn).SetEase(options.fadeInEase));
    if (options.coinFadeOutDuration > 0) {
        // Capped to the fall, so the fade never starts before the top, and placed to end with it:
        // 0.5 up, 0.7 down and a fade of 0.3 start it at 0.9.
        const float fade = std::min(options.coinFadeOutDuration, down);
        flightSequence.Insert(up + down - fade, Tweens::Fade(*face, 0, fade).SetEase(options.fadeOutEase));
    }
    return flightSequence;
}

// Touches only the picture's alpha. The flight goes on unseen, and its completion still hands the
// piece back.
Tween TossedPiece::FadeOut(float duration) {
    fadeTween.Kill();
    fadeTween = Tweens::Fade(*face, 0, duration);
    return fadeTween;
}

void TossedPiece::OnDisable() {
    flightSequence.Kill();
    fadeTween.Kill();
}

TossFountain& TossFountain::Build(Node& parent, std::string name, TossOptions options) {
    Node& holder = parent.AddChild(std::move(name));
    return holder.Add<TossFountain>(holder, std::move(options));
}

TossFountain::TossFountain(Node& holder, TossOptions chosen)
    : options(std::move(chosen)),
      pieces(holder, [this](Node& parent) -> TossedPiece& { return BuildPiece(parent, options); }) {
    // The pool's builder reads `options`, which is declared before `pieces` and so is already
    // filled when pieces are made here.
    pieces.InitializePool(options.InitialCount);
    // The group starts unseen, and its presence is what StartFountain and StopFountain go by in
    // deciding whether to fade.
    if (options.fadeInDuration > 0 || options.fadeOutDuration > 0) holder.Add<CanvasGroup>().alpha = 0;
}

CanvasGroup* TossFountain::Group() const { return GetNode().Get<CanvasGroup>(); }

void TossFountain::StartFountain() {
    // A second start while the timer runs would lay another stream of batches over the first.
    if (loop.IsPending()) return;
    if (Group()) {
        // A fade-out from an earlier stop may still be running, and would pull the alpha down
        // against the fade-in.
        fadeTween.Kill();
        GetNode().SetActive(true);
        fadeTween = Tweens::Fade(GetNode(), 1, options.fadeInDuration).SetEase(Ease::OutQuad);
    }
    SpawnBatch();
    loop = Every(this, options.batchInterval, options.batchInterval, [this] { SpawnBatch(); });
}

void TossFountain::StopFountain() {
    loop.Cancel();
    // Without a group there is nothing to fade, and each piece goes back by itself as its flight
    // ends.
    if (!Group()) return;
    fadeTween.Kill();
    // What is in the air goes on while the fountain fades.
    fadeTween = Tweens::Fade(GetNode(), 0, options.fadeOutDuration).SetEase(Ease::InQuad).OnComplete([this] {
        pieces.ReturnAllItemsToPool();
    });
}

void TossFountain::SpawnBatch() {
    std::vector<Vec2> points = options.spawnPoints ? options.spawnPoints() : std::vector<Vec2>{};
    if (options.spawnPoints && points.empty()) {
        Log::Error("[TossFountain] No spawn points for the current layout, so a batch has no origin.");
        return;
    }
    if (points.empty()) points.push_back(options.spawnOrigin);
    int count = CountWithin(options.coinsPerBatch);
    if (options.distinctPoints) {
        // Shuffling and then reading by index picks places at random without repeats. The count is
        // cut to match, as an index past the last place would be out of range: 12 pieces over 5
        // places make a batch of 5.
        Random::Shuffle(points);
        count = std::min(count, int(points.size()));
    }
    float side = EitherSide();
    for (int index = 0; index < count; ++index) {
        // The floor of 0.01 seconds keeps ThrowByAngle from dividing by zero.
        CoinFlight flight{.upDuration = std::max(Within(options.upDurationRange), 0.01f),
                          .downDuration = std::max(Within(options.downDurationRange), 0.01f),
                          .from = options.distinctPoints ? points[std::size_t(index)] : Random::Pick(points),
                          .scale = Within(options.scaleRange),
                          .side = side};
        // Sets the side for the next piece, after this one's flight has taken its own: by turns
        // that gives 1, -1, 1, otherwise a new draw.
        side = options.alternateSides ? -side : EitherSide();
        // Comes after the draws because the throws read the durations or the side. With no aim the
        // rise and the drift stay 0.
        if (options.aim) options.aim(flight);
        TossedPiece& piece = pieces.GetFromPool();
        piece.Launch(flight, options).OnComplete([this, piece = Ref(piece)] { pieces.ReturnToPool(*piece); });
    }
}

// The timer is left alone, so a running fountain goes on tossing new pieces.
void TossFountain::FadeOutAllActive(float duration) {
    for (const Ref<TossedPiece>& piece : pieces.InUse()) piece->FadeOut(duration);
}

// The timer and the fade end first, so that neither acts on the emptied fountain. An alpha of 0
// leaves the group ready to fade in at the next start.
void TossFountain::ClearAll() {
    loop.Cancel();
    fadeTween.Kill();
    if (CanvasGroup* group = Group()) group->alpha = 0;
    pieces.ReturnAllItemsToPool();
}

void TossFountain::OnDisable() { ClearAll(); }

} // namespace Kit
