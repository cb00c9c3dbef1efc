#pragma once

#include "kit/line_slot/Paytable.h"

namespace Platform::Games::SL_KANU {

using namespace Kit;
using namespace Kit::LineSlot;

/// The paytable's three pages. Descriptions show the symbols that they name as pictures.
class PaytablePages : public Component {
public:
    explicit PaytablePages(Paytable& paytable);

    void PopulateDescriptions(const std::vector<Symbol>& symbols) const;

private:
    Ref<Label> Wild_Text, Bonus_Text_Panel, goldenBonus_Text;
};

} // namespace Platform::Games::SL_KANU
