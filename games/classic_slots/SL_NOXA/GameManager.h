#pragma once

#include "InitDataConverter.h"
#include "Paytable.h"
#include "SlotView.h"
#include "kit/classic_slot/GameManager.h"

namespace Platform::Games::SL_NOXA {

/// The classic round on one line, with what the init and the results of this game hold.
class GameManager final : public Classic::GameManager {
public:
    GameManager(const RoundParts& parts, SlotView& view, Slot::SymbolInfoCard& card, Paytable paytable);

    const GameConfig& Config() const { return gameConfig; }

private:
    Setup ReadInit(const Json& message) override;
    Outcome ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const;

    Ref<SlotView> view;
    Paytable paytable;
    GameConfig gameConfig;
};

} // namespace Platform::Games::SL_NOXA
