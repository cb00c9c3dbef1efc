#pragma once

#include "Messages.h"
#include "kit/widgets/GenericObjectPool.h"

namespace Platform::Games::SL_QUZA {

/// A fireball of the backdrop, whose picture is turned along its path.
class Fireball : public Component {
public:
    explicit Fireball(Image& image) : ImageChild(image.GetNode()) {}

    void SetRotation(float degrees) {
        if (ImageChild) ImageChild->SetRotation(degrees);
    }

    Tween flight;

private:
    Ref<Node> ImageChild;
};

/// From a start to an end, in the pool's place; the picture turned so many degrees.
struct FireballPath {
    Vec2 PointA, PointB;
    float ImageRotationZ = 0;
};

/// Sends a fireball down each side of the backdrop, over and over, from a pool of them.
class FireballBackgroundController : public Component {
public:
    FireballBackgroundController(Node& parent, FireballPath LeftPath, FireballPath RightPath,
                                 FireballPath Mobile_LeftPath, FireballPath Mobile_RightPath);

    /// The portrait layout's paths, from the next launch on, and its narrower area.
    void SetOrientation(bool mobile) {
        isMobile = mobile;
        ApplyPoolWidth();
    }
    /// The pool's area takes the width of the layout, its anchors kept.
    void ApplyPoolWidth() { GetNode().SetWidth(isMobile ? Mobile_PoolWidth : PoolWidth); }

    float TravelDuration = 2.5f;
    float SpawnInterval = 2;
    float PointA_RandomX = 100;
    float PointB_RandomY = 100;
    float Mobile_PoolWidth = 1350;
    float PoolWidth = 2340;

private:
    void Start() override;
    void OnDisable() override;
    Routine LaunchLoop();
    void Launch(const FireballPath& path);

    GenericObjectPool<Fireball> fireballPool;
    FireballPath LeftPath, RightPath, Mobile_LeftPath, Mobile_RightPath;
    bool isMobile = false;
    RoutineHandle loop;
};

} // namespace Platform::Games::SL_QUZA
