#pragma once

#include "Records.h"

namespace Platform::Games::SL_YUXI::FeaturePlacements {

/// Barrels and trains, from every key of the message that its records do not declare: a cell list under
/// "coveredPositions" or "coveredSlots" gives a barrel by its shape or a train by its size. A train takes the
/// barrels of its columns away. A cell whose "row" or "col" is no integer fails the round, as an answer that
/// cannot be used.
Placements ConvertBarrelPlacements(const Json& response);
/// Respin prizes: any object there with a place and an amount, under any of their usual names.
std::vector<ZazuVudorPrizePlacement> ConvertZazuVudorPrizePlacements(const Json& response);
std::optional<TrainVisualType> GetTrainVisualType(int rowCount, int columnCount);

} // namespace Platform::Games::SL_YUXI::FeaturePlacements
