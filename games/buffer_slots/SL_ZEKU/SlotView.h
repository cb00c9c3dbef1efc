#pragma once

#include "kit/buffer_reels/BufferReels.h"

namespace Platform::Games::SL_ZEKU {

/// The buffer-row reels, on which a landed genie wild shows the multiplier that it carries.
class SlotView final : public BufferReels {
public:
    using BufferReels::BufferReels;

    /// The multipliers of the result that lands next, by flat cell index.
    std::map<int, int> landedGenieMultipliers;
    int wildSymbolId = -1;

    /// "genie-x2" to "genie-x4", or nothing for a multiplier without art.
    static std::optional<std::string> MultiplierSprite(int multiplier);

    /// A winning genie shows the multiplier that it carries, and plays that art's frames.
    void WriteWinCell(int column, int row, Image& image, int id) const override;
    Frames WinFrames(int column, int row, int id) const override;

private:
    std::optional<int> MultiplierAt(int column, int row, int id) const;
    void OnCellWritten(int column, int row, Image& image, int id) override;
};

} // namespace Platform::Games::SL_ZEKU
