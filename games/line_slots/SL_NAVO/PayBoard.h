#pragma once

#include "Messages.h"
#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_NAVO {

using namespace Kit;
using namespace Kit::LineSlot;

inline constexpr int wild = 6;

/// The pays for the current bet: in the paytable popup, and on the win table beside the reels, whose lights run while
/// a win shows.
class PayBoard : public Component {
public:
    explicit PayBoard(const Cabinet& cabinet);

    void PopulateSymbolsPayout(const std::vector<SymbolPayout>& symbols, const Features& features,
                               double lineBet) const;
    void ShowLights(bool on) const { winTableAnimation->GetNode().SetActive(on); }

private:
    void BuildWinTable(Node& game);
    void BuildPopup(Node& page);

    /// Three of each symbol, then the five mixed combinations.
    std::vector<Ref<Label>> SymbolsText;
    std::vector<Ref<Label>> tableText;
    Ref<Label> jackpot_text;
    Ref<ImageAnimation> winTableAnimation;
};

} // namespace Platform::Games::SL_NAVO
