#include "kit/slot_client/JackpotPlates.h"

#include "kit/session/Session.h"

namespace Kit::Slot {

void OpenJackpotsOnPress(const Twin<Button>& plates, Session& session) {
    for (const Ref<Button>& plate : plates)
        plate->onClick.Add(&session, [&session, tier = plate->GetNode().Name()] { session.SendJackpotOpen(tier); });
}

} // namespace Kit::Slot
