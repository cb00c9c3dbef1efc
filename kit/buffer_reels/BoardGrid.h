#pragma once

// The grid functions that the converters of buffer-row games share. Server grids are rows, client grids reel columns.

#include "kit/slot_client/Records.h"

namespace Kit {

/// `reelCount` columns of `rowCount` zeros.
Matrix GenerateDefaultMatrix(int reelCount, int rowCount);
/// The cosmetic start grid: the reels and rows of `setup`, each cell drawn uniformly from the ids 0 to
/// `symbolCount` - 1 but the two left out, or 0 where none is left.
Matrix GenerateRandomMatrix(const ReelSetup& setup, int symbolCount, int leftOut, int alsoLeftOut);
/// Reels of `rowCount` rows. A missing cell or one that is no whole number gives 0 with an error; no matrix at all
/// gives zeros. Extra rows and positions are ignored.
Matrix ConvertMatrixToColumns(const std::optional<Slot::ServerMatrix>& rows, int reelCount, int rowCount);
/// row × reelCount + col, or nothing, logged with `source`, for a cell outside the grid.
std::optional<int> TryGetFlatIndex(int row, int col, int reelCount, int rowCount, std::string_view source);

struct SymbolGroup {
    bool isWild = false;
    bool isScatter = false;
};
/// A symbol's group as the server names it, trimmed and in any case: "wild", "scatter", or the ordinary "high" and
/// "low". Any other is logged with the symbol's id and name and read as ordinary.
SymbolGroup ReadSymbolGroup(const std::optional<std::string>& group, int id, std::string_view name);

} // namespace Kit
