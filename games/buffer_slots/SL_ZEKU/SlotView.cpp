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

// Every symbol's frames play at 20 but the lamp's (9), at 107, by the ids that the artwork is laid out for; a genie's
// multiplier frames at the genie's own.
Frames SlotView::WinFrames(int column, int row, int id) const {
    const float speed = id == 9 ? 107.0f : 20.0f;
    const std::optional<int> multiplier = MultiplierAt(column, row, id);
    if (!multiplier) return Frames::Paced(fmt::format("{}/{}", options.winSequences, id), speed);
    // A multiplier without art of its own shows the plain genie, still.
    if (!MultiplierSprite(*multiplier)) return {};
    return Frames::Paced(fmt::format("genie-win-x{}", *multiplier), speed);
}

} // namespace Platform::Games::SL_ZEKU
