#include "LanternSlot.h"

namespace Platform::Games::SL_ZIJO {

Routine LanternSlot::AnnounceFreeSpins(int spins, int extra, bool retriggered) {
    Log::Info("{}", extra);
    return WheelSlot::AnnounceFreeSpins(spins, extra, retriggered);
}

} // namespace Platform::Games::SL_ZIJO
