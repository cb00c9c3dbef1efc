/*
 * Moves an upright board between its loading-screen look and its normal one, and hides the
 * portrait controls while the board is open.
 */
#include "UprightPanel.h"

namespace Platform::Games::SL_ZOWI {

void UprightPanel::ShowControls(bool boardOpen) const {
    if (controls) controls->SetActive(layout->IsPortrait() && !boardOpen);
}

void UprightPanel::SetPortraitObjY(float y) const {
    if (portraitObj) portraitObj->SetY(y);
}

void UprightPanel::ApplyPortraitLoadingScreenSettings() const {
    SetPortraitObjY(100);
    coinParticleEffect->GetNode().SetScale(0.5f);
    coinTrailRenderer->widthMultiplier = 2.5f;
    coinTrailRenderer->time = 2.7f;
}

// Writes fixed values, not the ones found before ApplyPortraitLoadingScreenSettings ran.
void UprightPanel::ResetPortraitLoadingScreenSettings() const {
    SetPortraitObjY(0);
    coinParticleEffect->GetNode().SetScale(1);
    coinTrailRenderer->widthMultiplier = 5;
    coinTrailRenderer->time = 2.75f;
}

} // namespace Platform::Games::SL_ZOWI
