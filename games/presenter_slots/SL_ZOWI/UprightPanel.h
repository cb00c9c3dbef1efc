#pragma once

#include "Messages.h"
#include "engine/render/Particles.h"
#include "engine/render/Trail.h"

namespace Platform::Games::SL_ZOWI {

/// The board in an upright window: the portrait controls stay hidden while it is open, and over its loading screen the
/// paws stand higher, the coin burst is half as big and the trail narrower and shorter-lived.
class UprightPanel final {
public:
    /// The portrait controls, shown in an upright window while no board is open.
    void ShowControls(bool boardOpen) const;
    void ApplyPortraitLoadingScreenSettings() const;
    void ResetPortraitLoadingScreenSettings() const;

    Ref<OCController> layout;
    Ref<Node> controls;
    /// What moves up while a portrait loading screen shows.
    Ref<Node> portraitObj;
    Ref<Particles> coinParticleEffect;
    Ref<Trail> coinTrailRenderer;

private:
    void SetPortraitObjY(float y) const;
};

} // namespace Platform::Games::SL_ZOWI
