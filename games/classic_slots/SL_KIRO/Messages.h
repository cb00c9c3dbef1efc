#pragma once

#include "kit/slot_client/ThreeReelRecords.h"

namespace Platform::Games::SL_KIRO {

using namespace Kit;

struct ScatterFeature {
    int scatterSymbolId = 0;
};
RECORD(ScatterFeature, scatterSymbolId)

struct WildSubstitutionFeature {
    int wildSymbolId = 1;
};
RECORD(WildSubstitutionFeature, wildSymbolId)

/// The pays themselves are the server's, any bars and any sevens among them; the client takes only its ids.
struct ServerFeatures : Slot::ThreeReel::ServerFeatures {
    std::optional<ScatterFeature> scatter;
    std::optional<WildSubstitutionFeature> wildSubstitution;
};
DERIVED_RECORD(ServerFeatures, Slot::ThreeReel::ServerFeatures, scatter, wildSubstitution)

using InitData = Slot::ThreeReel::InitData<ServerFeatures>;

/// The pig's pay, anywhere on the reels.
struct ResultScatter {
    bool triggered = false;
    std::vector<std::vector<int>> positions;
    double award = 0;
};
RECORD(ResultScatter, triggered, positions, award)

struct ResultFeatures {
    std::optional<ResultScatter> scatter;
};
RECORD(ResultFeatures, scatter)

struct ServerPayload : Slot::ThreeReel::ServerPayload {
    std::vector<Slot::ThreeReel::ServerWinLine> winningLines;
    std::optional<ResultFeatures> features;
};
DERIVED_RECORD(ServerPayload, Slot::ThreeReel::ServerPayload, winningLines, features)

using ServerSpinResponse = Slot::ThreeReel::ServerSpinResponse<ServerPayload>;

} // namespace Platform::Games::SL_KIRO
