/*
 * Links presses on jackpot plates to the session's requests, and makes the endless float of a
 * single plate.
 */
#include "kit/slot_client/JackpotPlates.h"

#include "kit/session/Session.h"

namespace Kit::Slot {

void OpenJackpotsOnPress(const Twin<Button>& plates, Session& session, std::function<void()> onSent) {
    for (const Ref<Button>& plate : plates)
        plate->onClick.Add(&session, [&session, tier = plate->GetNode().Name(), onSent] {
            if (session.SendJackpotOpen(tier) && onSent) onSent();
        });
}

Tween FloatPlate(Node& plate, float restY, float delay, PlateFloat motion) {
    // The yoyo returns to where the move began, so the plate must stand at its rest first.
    plate.SetY(restY);
    return Tweens::MoveY(plate, restY + motion.height, motion.duration)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::endless, Loop::Yoyo)
        .SetDelay(delay);
}

} // namespace Kit::Slot
