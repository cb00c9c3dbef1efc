/*
 * Switches readouts between their built layout and an enlarged, stacked one as the window changes
 * shape. Keep records the built numbers, and both layouts are worked out from those, so repeated
 * switches never compound.
 */
#include "ReadableCaptions.h"

namespace Platform::Games::SL_QEJU {

void ReadableCaptions::Keep(Node& readout, Node& holder) {
    // Call this while the readout still stands as built, since these values are what an upright
    // window restores.
    Node& caption = readout["Caption"];
    Node& value = readout["Value"];
    kept.push_back({readout, holder, caption, value, caption.Position(), value.Position(), caption.SizeDelta(),
                    caption.Require<Label>().FontSize()});
    // Forgetting the shape makes the next LateUpdate lay out all readouts again, the new one
    // included.
    wide.reset();
}

void ReadableCaptions::LateUpdate() {
    const Vec2 size = GetNode().Size();
    const bool isWide = size.x > size.y;
    if (wide == isWide) return;
    wide = isWide;
    for (const Kept& readout : kept) {
        if (isWide) {
            Stack(readout);
        } else {
            readout.caption->Require<Label>().SetFontSize(readout.fontSize);
            readout.caption->SetSizeDelta(readout.captionSize);
            readout.caption->SetPosition(readout.captionAt);
            readout.value->SetPosition(readout.valueAt);
        }
    }
}

void ReadableCaptions::Stack(const Kept& kept) const {
    const float captionHeight = kept.captionSize.y * wideScale;
    const float valueHeight = kept.value->Size().y;
    // The holder's middle, in the readout's own units: a plate's is the readout's own, the bar's lies below it.
    const float middle = kept.readout->ToLocal(kept.holder->ToWorld(kept.holder->LocalRect().Center())).y;
    // With middle 0, a caption 32 high and a value 48 high, top is 40, the caption goes to 24 and
    // the value to -16.
    const float top = middle + (captionHeight + valueHeight) / 2;
    kept.caption->Require<Label>().SetFontSize(kept.fontSize * wideScale);
    kept.caption->SetHeight(captionHeight);
    kept.caption->SetPosition({kept.captionAt.x, top - captionHeight / 2});
    kept.value->SetPosition({kept.valueAt.x, top - captionHeight - valueHeight / 2});
}

} // namespace Platform::Games::SL_QEJU
