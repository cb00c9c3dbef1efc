#pragma once

#include "Messages.h"

namespace Platform::Games::KN_SOBE {

/// One cell of the grid: a cover, or the mark for auto-bet, over a diamond or a bomb.
class OptionBtn : public Component {
public:
    explicit OptionBtn(Node& node);

    /// Pulses until `SetResult` or `ResetAll`.
    void WaitTillResult();
    void SetResult(bool isBomb);
    /// Covers the cell again, and keeps its mark.
    void ResetAll();
    void SelectForAuto(bool selected);
    bool IsSelectedForAuto() const { return isSelectedForAuto; }

    Ref<Button> btn;
    /// Picked in this round.
    bool isopend = false;

private:
    Ref<Image> Cover, face;
    Ref<Node> border;
    bool isSelectedForAuto = false;
};

} // namespace Platform::Games::KN_SOBE
