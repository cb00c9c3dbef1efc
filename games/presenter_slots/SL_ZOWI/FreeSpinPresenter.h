#pragma once

#include "GameManager.h"
#include "engine/anim/RigGraphic.h"
#include "kit/popups/Dialog.h"
#include "kit/presenter_slot/AudioManager.h"
#include "kit/presenter_slot/FreeSpinPresenter.h"
#include "kit/presenter_slot/Screens.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_ZOWI {

/// The way into free spins and out of them: a popup with the count that waits for Start, a paw sweep over a black
/// screen behind which the look changes, a counter that counts down, a congratulations popup that counts the total for
/// 3 s before Collect, and the cat's taxi crossing a black screen while the base look comes back.
class FreeSpinPresenter final : public Presenter::FreeSpinPresenter {
public:
    FreeSpinPresenter(const Slot::Client& client, Presenter::SlotView& reels);

    Routine Announce(int spins) override;
    Routine Conclude(double totalWin, int spinsUsed) override;
    /// Ends any popup or transition at once, leaving nothing that covers the screen.
    void CancelImmediate() override;
    /// The backdrop, the counter in the logo's place and the music of free spins, or of the base game.
    void SwitchLook(bool toFree);

    Ref<Node> freeBackdrop;
    float congratulationsCount = 3;
    int congratsMaxDecimals = 3;
    /// The total shrinks away over this long once collected.
    float congratsEndDuration = 0.5f;
    /// Without a rig for the paws.
    float transitionSeconds = 1.5f;
    /// The taxi's crossing when its animation gives no length of its own.
    float catCarDuration = 2.5f;
    /// The base look comes back this share of `catCarDuration` into the crossing: 1 s, however long the animation.
    float catCarBackgroundSwitchAt = 0.4f;
    float blackScreenFadeOutDuration = 0.5f;

private:
    /// Once, and only while Collect would take it.
    void OnCollectPressed();
    Routine Transition();
    Routine PlayCatCar();
    Routine FadeOut(Node& blackScreen);
    Routine WaitForButton(Button& button);

    Ref<Node> popup, congratulations, catTransitionBlackScreen, catCarTransitionBlackScreen, catCarRoot;
    Ref<RigGraphic> transitionSkeletal, triggeredSkeletal, congratsSkeletal;
    Ref<RigGraphic> catCar;
    SpriteDigits countText, totalText;
    Ref<Button> startButton, collectButton;
    bool pressed = false;
};

} // namespace Platform::Games::SL_ZOWI
