#pragma once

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

/// A numbered line button beside the reels: while the pointer is over it, its line shows.
class ManageLineButtons : public Component, public PointerHandler {
public:
    explicit ManageLineButtons(std::function<void(bool shown)> _ConnectedLine)
        : _ConnectedLine(std::move(_ConnectedLine)) {}

    bool isEnabled = true;

private:
    bool TakesPress() const override { return false; }
    void OnPointerEnter(const PointerEvent&) override {
        if (isEnabled) _ConnectedLine(true);
    }
    void OnPointerExit(const PointerEvent&) override {
        if (isEnabled) _ConnectedLine(false);
    }

    std::function<void(bool)> _ConnectedLine;
};

/// The buttons of lines 1 to `count`, half at each side of the reels.
void BuildLineButtons(Node& parent, Reels& reels, int count, std::function<const PayLine*(int number)> lineOf);

} // namespace Platform::Games::SL_PINWE
