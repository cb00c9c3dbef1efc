#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QEJU {

using namespace Kit;

/// In a window wider than tall the upright design stands at the window's height, which leaves a readout's caption a
/// few pixels tall. There each kept readout's caption is written `wideScale` times as large, and the caption and its
/// amount stack about the middle of the bar or plate that holds them. In an upright window both stand as built.
/// It sits on the stage, whose shape is the window's.
class ReadableCaptions : public Component {
public:
    static constexpr float wideScale = 1.6f;

    /// A readout of a "Caption" over a "Value", inside `holder`.
    void Keep(Node& readout, Node& holder);

private:
    struct Kept {
        Ref<Node> readout, holder, caption, value;
        Vec2 captionAt, valueAt, captionSize;
        float fontSize;
    };

    void LateUpdate() override;
    void Stack(const Kept& kept) const;

    std::vector<Kept> kept;
    std::optional<bool> wide;
};

} // namespace Platform::Games::SL_QEJU
