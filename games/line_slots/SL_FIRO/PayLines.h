#pragma once

#include "kit/line_slot/PayoutCalculation.h"

#include <set>

namespace Platform::Games::SL_FIRO {

using namespace Kit;
using namespace Kit::LineSlot;

/// The pay lines as ready-made pictures: one for each line of the server's, drawn once from rim to rim as the lines
/// arrive, then only shown and hidden. The lines of a result stay on while a line button shows another.
class PayLines : public Component {
public:
    /// Over the reels; the line buttons of `buttons` show their line while they are pointed at.
    static PayLines& Build(Reels& reels, const PayoutCalculation& buttons, std::vector<Color> colors);
    PayLines(Reels& reels, std::vector<Color> colors);

    /// Draws every line anew, all hidden.
    void SetLines(const std::vector<PayLine>& lines);
    /// Shows a line; one that is not `hovered` is part of the result and stays until `ResetAllPayLines`.
    void ActivatePayLine(int id, bool hovered);
    void ResetAllPayLines();
    /// Hides every line but those of the result.
    void TurnOffHoverPayline();
    void GenerateStaticLine(int id);
    bool IsShown(int id) const;

private:
    Ref<Reels> reels;
    std::vector<Color> colors;
    std::vector<Ref<Node>> Pay_Line_References;
    std::set<int> tempIds;
};

} // namespace Platform::Games::SL_FIRO
