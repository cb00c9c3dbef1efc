#pragma once

#include "kit/line_slot/LineButtons.h"
#include "kit/line_slot/Reels.h"

namespace Platform::Games::SL_PINWE {

using namespace Kit;
using namespace Kit::LineSlot;

/// One pay line drawn over the reels, through the middle of its cells.
class PayLineView : public Component {
public:
    static PayLineView& Build(Reels& reels);
    PayLineView(Node& node, Reels& reels);

    void Show(const PayLine& line);
    void Hide() { GetNode().SetActive(false); }

private:
    Ref<Reels> reels;
    std::vector<Ref<Node>> segments, dots;
};

/// The buttons of lines 1 to `count`, half at each side of the reels: while the pointer is over one, its line shows.
void BuildLineButtons(Node& parent, Reels& reels, int count, std::function<const PayLine*(int number)> lineOf);

} // namespace Platform::Games::SL_PINWE
