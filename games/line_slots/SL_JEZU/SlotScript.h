#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_JEZU {

using namespace Engine;
using namespace Kit;

/// The two boxes round a winning cell, in the colour of its combination: a frame behind the symbol, and two sparks that
/// run round it over the symbol. The cell's highlight glows behind them all.
class SlotScript : public Component {
public:
    static SlotScript& Build(Node& cell);
    SlotScript(Node& node, Image& highlight, Image& box, Node& run);

    void Show(Color colour);
    void Hide();

private:
    Ref<Image> MiniImage;
    Ref<Node> animbox_Object, animrun_Object;
    Ref<Image> animbox_Image;
    std::vector<Ref<Image>> animrun_Image;
};

} // namespace Platform::Games::SL_JEZU
