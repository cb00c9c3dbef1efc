#pragma once

#include "Records.h"

namespace Platform::Games::SL_YUXI {

/// Streams of glowing sparks that fly on bending paths from prizes to where they are collected, one prize after
/// another. Every spark of a stream has its own path, size, brightness and flight time, the same on every stream, so
/// that each stream has the same shape; the sparks are a pool under the layer, reused for every stream, and fly on
/// real time.
///
/// From the bundle: "spark".
class PrizeTrailController : public Component {
public:
    explicit PrizeTrailController(Node& layer);

    /// One stream from each source in turn to the collection target; a source that is gone or hidden is left out.
    /// Ends after the last stream's longest flight.
    Routine PlaySequentially(std::vector<Ref<Node>> sources, std::function<void(int source)> onFirstParticleArrived,
                             std::function<void(int source)> onStreamStarted);
    /// The portrait target while its parent shows, else the landscape one.
    Node* GetCollectionTarget() const;
    /// Every spark back to its own size and colour, and hidden.
    void ResetParticles();

    /// A value in [0, 1] for an index, the same for the same index.
    static float GetDeterministic01(int index);
    /// A point in the unit disc, spread evenly over it.
    static Vec2 GetDeterministicJitter(int index);
    static Vec2 EvaluateQuadraticBezier(Vec2 start, Vec2 control, Vec2 end, float t);

    int poolSize = 100;
    int maxParticlesPerStream = 100;
    float particleSpawnInterval = 0.0045f;
    float particleTravelDuration = 1.5f;
    float travelDurationVariation = 0.18f;
    float pathArcHeight = 110;
    float pathArcVariation = 36;
    float startJitterRadius = 18;
    float bunchWidth = 32;
    float movementWobble = 11;
    float maximumParticleScale = 1.35f;
    float minimumParticleScale = 0.45f;
    float outerSparkleRatio = 0.3f;
    float minimumParticleAlpha = 0.5f;
    float delayBetweenSources = 0.08f;
    float particleSize = 40;
    Ref<Node> landscapeTargetPosition, portraitTargetPosition;

private:
    void CacheParticles();
    void PlayParticle(int index, Vec2 start, Vec2 end, std::function<void()> onArrived);
    Vec2 WorldCenterToPoolLocal(const Node& node) const;

    Ref<Node> poolRoot;
    std::vector<Ref<Image>> particles;
};

} // namespace Platform::Games::SL_YUXI
