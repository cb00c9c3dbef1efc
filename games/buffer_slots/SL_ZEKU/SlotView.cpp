#include "SlotView.h"

namespace Platform::Games::SL_ZEKU {

std::optional<std::string> SlotView::MultiplierSprite(int multiplier) {
    if (multiplier < 2 || multiplier > 4) return std::nullopt;
    return fmt::format("genie-x{}", multiplier);
}

std::optional<int> SlotView::MultiplierAt(int column, int row, int id) const {
    if (wildSymbolId < 0 || id != wildSymbolId) return std::nullopt;
    const auto found = landedGenieMultipliers.find(row * ReelCount() + column);
    if (found == landedGenieMultipliers.end()) return std::nullopt;
    return found->second;
}

void SlotView::OnCellWritten(int column, int row, Image& image, int id) {
    const std::optional<int> multiplier = MultiplierAt(column, row, id);
    if (!multiplier) return;
    if (const auto sprite = MultiplierSprite(*multiplier)) image.SetSprite(*sprite);
}

void SlotView::WriteWinCell(int column, int row, Image& image, int id) const {
    ApplySymbol(image, id);
    const std::optional<int> multiplier = MultiplierAt(column, row, id);
    if (!multiplier) return;
    if (const auto sprite = MultiplierSprite(*multiplier)) image.SetSprite(*sprite);
}

Frames SlotView::WinFrames(int column, int row, int id) const {
    const std::optional<int> multiplier = MultiplierAt(column, row, id);
    if (!multiplier) return BufferReels::WinFrames(column, row, id);
    // A multiplier without art of its own shows the plain genie, still.
    if (!MultiplierSprite(*multiplier)) return {};
    return Frames::Named(fmt::format("genie-win-x{}", *multiplier));
}

} // namespace Platform::Games::SL_ZEKU
