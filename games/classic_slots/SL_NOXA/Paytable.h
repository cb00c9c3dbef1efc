#pragma once

#include "Messages.h"
#include "kit/orientation/OCController.h"

namespace Platform::Games::SL_NOXA {

/// The rules page: what each line pays, as a multiple of the bet, from the init.
struct Paytable {
    /// Lays the page out anew as the layout turns.
    static Paytable Build(Node& page, OCController& layout);
    /// A text that the init does not give keeps what the page shows.
    void Update(const GameConfig& config) const;

    Ref<Label> totalLineCountText;
    /// By symbol id, from the red seven to the double bar.
    std::map<int, Ref<Label>> symbolTexts;
    Ref<Label> ruleAnyBarsText, ruleBarWhite7Text, ruleMixedSevensText;
};

} // namespace Platform::Games::SL_NOXA
