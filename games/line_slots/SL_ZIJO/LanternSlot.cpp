/*
 * Puts its own runs object in place on construction, so that an award's extra spins are logged
 * before the base's announcement is handed back unchanged.
 */
#include "LanternSlot.h"

namespace Platform::Games::SL_ZIJO {

LanternSlot::LanternSlot(const Cabinet& cabinet, SlotOptions options, const BonusWheelOptions& wheelOptions)
    : WheelSlot(cabinet, std::move(options), wheelOptions) {
    runs = std::make_unique<Runs>(*this);
}

Routine LanternSlot::Runs::AnnounceFreeSpins(int spins, int extra, bool retriggered) {
    Log::Info("{}", extra);
    return SlotRuns::AnnounceFreeSpins(spins, extra, retriggered);
}

} // namespace Platform::Games::SL_ZIJO
