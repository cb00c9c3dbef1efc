/*
 * Animates pooled sparks from each prize to a collection target. PlaySequentially readies the
 * pool, fixes a stream's two end points in the layer's coordinates, launches its sparks through
 * PlayParticle and waits out the longest flight before the next source reuses them. A spark's
 * variations are computed from its index, so no random state is held. Runs must not overlap, since
 * each one starts by resetting the shared pool.
 */
#include "PrizeTrail.h"

namespace Platform::Games::SL_YUXI {

PrizeTrailController::PrizeTrailController(Node& layer) : poolRoot(layer) {}

// Keeps the fractional part of a hugely scaled sine, so neighbouring indices give scattered
// values. Callers add different offsets to one index to draw several values from it.
float PrizeTrailController::GetDeterministic01(int index) {
    const float value = std::sin(float(index) * 12.9898f + 78.233f) * 43758.547f;
    return std::clamp(value - std::floor(value), 0.0f, 1.0f);
}

Vec2 PrizeTrailController::GetDeterministicJitter(int index) {
    const float angle = GetDeterministic01(index) * 2 * std::numbers::pi_v<float>;
    // The square root evens out the spread: a draw of 0.25 gives radius 0.5, and that inner disc
    // holds a quarter of the area. Without it the points would crowd the centre.
    const float radius = std::sqrt(GetDeterministic01(index + 17));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vec2 PrizeTrailController::EvaluateQuadraticBezier(Vec2 start, Vec2 control, Vec2 end, float t) {
    const float u = 1 - t;
    // At t = 0.5 the control point weighs one half, so the curve rises only half as far as the
    // control point is lifted: 110 gives 55.
    return u * u * start + 2 * u * t * control + t * t * end;
}

void PrizeTrailController::CacheParticles() {
    // Adds only what is missing, so raising poolSize grows the pool on the next run, while
    // lowering it removes nothing.
    while (int(particles.size()) < poolSize) {
        Image& spark = Picture(*poolRoot, fmt::format("Spark{}", particles.size()),
                               {.size = Vec2(particleSize), .sprite = "spark", .blend = Blend::Additive});
        spark.GetNode().SetActive(false);
        particles.emplace_back(spark);
    }
}

void PrizeTrailController::ResetParticles() {
    CacheParticles();
    for (const Ref<Image>& particle : particles) {
        if (!particle) continue;
        // Tweens are stopped before the values are restored, or a running one would overwrite
        // them.
        Tweens::Kill(particle->GetNode());
        particle->GetNode().SetScale(1);
        particle->SetAlpha(1);
        particle->GetNode().SetActive(false);
    }
}

Vec2 PrizeTrailController::WorldCenterToPoolLocal(const Node& node) const {
    // World distance is divided by the layer's scale: at scale 2, 100 world units are 50 local
    // ones. The floor avoids division by zero.
    const Vec2 scale = poolRoot->WorldScale();
    return poolRoot->Position() + (node.WorldPosition() - poolRoot->WorldPosition()) /
                                      Vec2(std::max(scale.x, 1e-4f), std::max(scale.y, 1e-4f));
}

void PrizeTrailController::PlayParticle(int index, Vec2 start, Vec2 end, std::function<void()> onArrived) {
    const Ref<Image> particle = particles.at(std::size_t(index));
    if (!particle) return;
    Node& node = particle->GetNode();
    Tweens::Kill(node);
    const auto h = [index](int offset) { return GetDeterministic01(index + offset); };
    const Vec2 from = start + GetDeterministicJitter(index) * startJitterRadius;
    const Vec2 along = end - from;
    const float distance = glm::length(along);
    // Coinciding end points have no direction; the zero vector keeps the division from producing
    // NaN.
    const Vec2 direction = distance > 0.00001f ? along / distance : Vec2(0);
    const Vec2 normal(-direction.y, direction.x);
    const bool isOuter = h(29) < outerSparkleRatio;
    // Maps [0, 1] to either side of the path: up to 32 units by default, or 57.6 for an outer
    // spark.
    const float offset = (2 * h(31) - 1) * bunchWidth * (isOuter ? 1.8f : 1);
    const float arc = (2 * h(41) - 1) * pathArcVariation + pathArcHeight;
    const Vec2 control = from + along * 0.5f + Vec2(0, arc) + normal * offset * 0.35f;
    const float phase = h(53) * 2 * std::numbers::pi_v<float>;
    const float variation = travelDurationVariation;
    // With the defaults a flight lasts between 1.23 and 1.77 seconds.
    const float flight = particleTravelDuration * ((1 - variation) + h(67) * 2 * variation);
    const float size =
        (minimumParticleScale + h(79) * (maximumParticleScale - minimumParticleScale)) * (isOuter ? 0.72f : 1);
    const float alpha = (minimumParticleAlpha + h(97) * (1 - minimumParticleAlpha)) * (isOuter ? 0.72f : 1);

    node.SetPosition(from);
    node.SetScale(0);
    particle->SetAlpha(alpha);
    node.SetActive(true);
    const float delay = particleSpawnInterval * float(index);
    const float wobble = movementWobble;
    const Ref<Image> moving = particle;
    // Captures values and a Ref but not the controller, so a step never reads its fields.
    const auto step = [moving, from, control, end, normal, offset, wobble, phase, alpha](double value) {
        if (!moving) return;
        const float t = float(value);
        const float pi = std::numbers::pi_v<float>;
        // The sin(pi * t) factor is zero at both ends, so the sideways drift leaves the start and
        // landing points exact.
        moving->GetNode().SetPosition(EvaluateQuadraticBezier(from, control, end, t) +
                                      normal * (offset + wobble * std::sin(3 * pi * t + phase)) * std::sin(pi * t));
        // A twinkle, fading out over the last quarter of the way.
        const float s = std::clamp((t - 0.76f) / 0.24f, 0.0f, 1.0f);
        const float fade = 3 * s * s - 2 * s * s * s;
        moving->SetAlpha((1 - fade) * alpha * (0.78f + 0.22f * std::sin(8 * pi * t + phase)));
    };
    Tween sequence = Tweens::Sequence(node).SetRealTime();
    if (delay > 0) sequence.AppendInterval(delay);
    // Insert times count from the start of the sequence, so each includes the delay. The spark
    // grows over the first 14% of its flight and shrinks over the last 22%, ending as it lands.
    sequence.Append(Tweens::Number(node, 0, 1, flight, step).SetEase(Ease::InOutSine))
        .Insert(delay, Tweens::Scale(node, size, 0.14f * flight).SetEase(Ease::OutBack))
        .Insert(delay + 0.78f * flight, Tweens::Scale(node, 0, 0.22f * flight).SetEase(Ease::InQuad))
        .OnComplete([moving, onArrived] {
            if (onArrived) onArrived();
            // Checked after the callback, which might have removed the image.
            if (!moving) return;
            moving->GetNode().SetScale(1);
            moving->SetAlpha(1);
            moving->GetNode().SetActive(false);
        });
}

Node* PrizeTrailController::GetCollectionTarget() const {
    if (portraitTargetPosition && portraitTargetPosition->Parent() && portraitTargetPosition->Parent()->IsActive())
        return portraitTargetPosition.Get();
    // The portrait target is still returned while hidden if no landscape one is set; with neither,
    // the result is null.
    if (landscapeTargetPosition) return landscapeTargetPosition.Get();
    return portraitTargetPosition.Get();
}

Routine PrizeTrailController::PlaySequentially(std::vector<Ref<Node>> sources,
                                               std::function<void(int)> onFirstParticleArrived,
                                               std::function<void(int)> onStreamStarted) {
    // Also fills the pool, so it must come before the check for particles and the count.
    ResetParticles();
    Node* found = GetCollectionTarget();
    if (!found || sources.empty() || particles.empty()) co_return;
    // Chosen once per run and held as a Ref, because it may disappear during the waits.
    const Ref<Node> target = *found;
    const int count = std::min(maxParticlesPerStream, int(particles.size()));
    for (int source = 0; source < int(sources.size()); ++source) {
        const Ref<Node>& from = sources[std::size_t(source)];
        // A skipped source gets neither callback and no flight time.
        if (!from || !from->IsActive() || !target) continue;
        const Vec2 start = WorldCenterToPoolLocal(*from), end = WorldCenterToPoolLocal(*target);
        if (onStreamStarted) onStreamStarted(source);
        // Shared by all sparks of one stream, so that only the first to land reports the source.
        const auto arrived = std::make_shared<bool>(false);
        for (int index = 0; index < count; ++index)
            PlayParticle(index, start, end, [arrived, source, onFirstParticleArrived] {
                if (std::exchange(*arrived, true)) return;
                if (onFirstParticleArrived) onFirstParticleArrived(source);
            });
        // The longest flight that a stream's last spark can have.
        const float longest =
            particleTravelDuration * (1 + travelDurationVariation) + particleSpawnInterval * float(count - 1);
        // By default 1.77 + 0.0045 * 99, about 2.22 seconds. A shorter wait would let the next
        // stream cut off sparks still flying.
        if (longest > 0) co_await WaitRealtime(longest);
        if (delayBetweenSources > 0 && source < int(sources.size()) - 1) co_await WaitRealtime(delayBetweenSources);
    }
    ResetParticles();
}

} // namespace Platform::Games::SL_YUXI
