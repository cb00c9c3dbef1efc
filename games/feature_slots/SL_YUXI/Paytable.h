#pragma once

#include "Records.h"

namespace Platform::Games::SL_YUXI {

/// The rules page. Its payouts come from the init, matched to the pictures by the symbols' names.
class Paytable {
public:
    explicit Paytable(Node& page);

    void Update(const GameConfig& config) const;

private:
    /// By picture.
    std::vector<Ref<Label>> payTexts;
    Ref<Label> linesText;
};

} // namespace Platform::Games::SL_YUXI
