#include "kit/slot_client/ReadableCaptions.h"

namespace Kit::Slot {

void ReadableCaptions::Keep(Node& readout, Node& holder) {
    Node& caption = readout["Caption"];
    Node& value = readout["Value"];
    kept.push_back({readout, holder, caption, value, caption.Position(), value.Position(), caption.SizeDelta(),
                    caption.Require<Label>().FontSize()});
    wide.reset();
}

void ReadableCaptions::KeepHint(Label& hint, Node& icon, Node& button) {
    Node& node = hint.GetNode();
    hints.push_back({hint, icon, node.Position(), node.SizeDelta(), icon.Position(), icon.SizeDelta(), hint.FontSize(),
                     button.Size().y});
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
    for (const Hint& hint : hints) {
        if (isWide) {
            Grow(hint);
        } else {
            hint.label->SetWrap(false);
            hint.label->SetFontSize(hint.fontSize);
            hint.label->GetNode().SetSizeDelta(hint.size);
            hint.label->GetNode().SetPosition(hint.at);
            hint.icon->SetSizeDelta(hint.iconSize);
            hint.icon->SetPosition(hint.iconAt);
        }
    }
}

void ReadableCaptions::Stack(const Kept& kept) const {
    const float captionHeight = kept.captionSize.y * wideScale;
    const float valueHeight = kept.value->Size().y;
    // The holder's middle, in the readout's own units: a plate's is the readout's own, the bar's lies below it.
    const float middle = kept.readout->ToLocal(kept.holder->ToWorld(kept.holder->LocalRect().Center())).y;
    const float top = middle + (captionHeight + valueHeight) / 2;
    kept.caption->Require<Label>().SetFontSize(kept.fontSize * wideScale);
    kept.caption->SetHeight(captionHeight);
    kept.caption->SetPosition({kept.captionAt.x, top - captionHeight / 2});
    kept.value->SetPosition({kept.valueAt.x, top - captionHeight - valueHeight / 2});
}

void ReadableCaptions::Grow(const Hint& hint) {
    // The places of a round button's icon over its label; what stands in an icon's place keeps its shape.
    const float side = hint.side;
    hint.icon->SetSizeDelta(Vec2(hint.iconSize.x / hint.iconSize.y, 1) * side * 0.4f);
    hint.icon->SetPosition({hint.iconAt.x, side * 0.11f});
    const float iconFoot = side * (0.11f - 0.2f);
    Label& label = *hint.label;
    label.SetFontSize(hint.fontSize * hintScale);
    label.SetWrap(true);
    // As wide as a round button's label alone, the widest line that its rim leaves room for under the icon.
    const float width = side * 0.76f;
    const float height = label.PreferredSize(width).y;
    Node& node = label.GetNode();
    node.SetSizeDelta({width, height});
    node.SetPosition({hint.at.x, iconFoot - height / 2});
}

ReadableCaptions& KeepUprightCaptionsReadable(Node& stage) {
    ReadableCaptions& captions = stage.Add<ReadableCaptions>();
    Node& upright = stage["PortraitPanel"];
    // A readout without a caption is left as it is.
    const auto keep = [&](Node* readout, Node& holder) {
        if (readout && readout->Find("Caption")) captions.Keep(*readout, holder);
    };
    Node& bar = upright["Bar"];
    keep(upright.Find("Purse/Balance"), bar);
    keep(upright.Find("Stake/Bet"), bar);
    for (const char* tier : {"grand", "major", "minor", "mini"})
        if (Node* plate = upright.Find(fmt::format("Jackpots/{}", tier))) keep(plate->Find("Pool"), *plate);
    // The count of lines stands alone, about its own middle.
    if (Node* lines = upright.Find("Lines/Count")) keep(lines, *lines);
    // A hint that the game has dropped leaves its icon where the game put it.
    if (Node* spin = upright.Find("SpinControls/Spin"); spin && spin->Find("Hint") && (*spin)["Hint"].IsActiveSelf())
        captions.KeepHint((*spin)["Hint"].Require<Label>(), (*spin)["Icon"], *spin);
    // The auto-stop button's caption, under the count of rounds left, which stands where an icon would.
    if (Node* stop = upright.Find("SpinControls/AutoStop"); stop && stop->Find("Hint") && stop->Find("Remaining"))
        captions.KeepHint((*stop)["Hint"].Require<Label>(), (*stop)["Remaining"], *stop);
    return captions;
}

} // namespace Kit::Slot
