#include "kit/slot_client/JackpotPlates.h"

#include "kit/session/Session.h"

namespace Kit::Slot {

void OpenJackpotsOnPress(const Twin<Button>& plates, Session& session) {
    for (const Ref<Button>& plate : plates)
        plate->onClick.Add(&session, [&session, tier = plate->GetNode().Name()] { session.SendJackpotOpen(tier); });
}

Tween FloatPlate(Node& plate, float restY, float delay, PlateFloat motion) {
    plate.SetY(restY);
    return Tweens::MoveY(plate, restY + motion.height, motion.duration)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::endless, Loop::Yoyo)
        .SetDelay(delay);
}

} // namespace Kit::Slot
