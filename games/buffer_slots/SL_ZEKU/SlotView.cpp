#include "SlotView.h"

namespace Platform::Games::SL_ZEKU {

std::optional<std::string> SlotView::MultiplierSprite(int multiplier) {
    if (multiplier < 2 || multiplier > 4) return std::nullopt;
    return fmt::format("genie-x{}", multiplier);
}

void SlotView::OnCellWritten(int column, int row, Image& image, int id) {
    if (wildSymbolId < 0 || id != wildSymbolId) return;
    const auto found = landedGenieMultipliers.find(row * ReelCount() + column);
    if (found == landedGenieMultipliers.end()) return;
    if (const auto sprite = MultiplierSprite(found->second)) image.SetSprite(*sprite);
}

} // namespace Platform::Games::SL_ZEKU
