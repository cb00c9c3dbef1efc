#pragma once

#include "kit/line_slot/Cabinet.h"
#include "kit/widgets/TabPages.h"

namespace Platform::Games::SL_ZIPA {

using namespace Kit;
using namespace Kit::LineSlot;

enum SymbolId { wild = 7, scatter, bonus, jackpot };
inline constexpr int wheelSlices = 8;

/// Three pages under tabs: the pays, the special symbols, and the wheel's prizes.
class TabbedPaytable : public Component {
public:
    explicit TabbedPaytable(const Cabinet& cabinet);

    void PopulateSymbolsPayout(const InitData& init, double lineBet) const;

private:
    void BuildWheelPage(Node& page);

    Ref<Paytable> paytable;
    Ref<AudioController> audio;
    /// Of the symbols from the wild on.
    std::vector<Ref<Label>> descriptions;
    std::vector<Ref<Label>> BonusText;
};

} // namespace Platform::Games::SL_ZIPA
