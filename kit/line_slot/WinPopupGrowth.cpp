/*
 * Restarts the growth of a popup's card and rays at each opening, so that it begins from the same
 * scales whatever tween was still running.
 */
#include "kit/line_slot/WinPopupGrowth.h"

namespace Kit::LineSlot {

void GrowAsItOpens(WinPopup& popup, PopupGrowth growth) {
    popup.onOpening.Add(&popup, [&popup, growth = std::move(growth)] {
        const auto grow = [](Node& node, const GrowthStep& step) {
            return Tweens::Scale(node, step.scale, step.seconds).SetEase(step.ease);
        };
        // A popup that is still shrinking away stops shrinking, and does not hide.
        Node& card = popup.Popup()["Card"];
        Tweens::Kill(card);
        card.SetScale(growth.cardFrom);
        // The steps run one after another, so two of 0.3 s and 0.1 s take 0.4 s in all.
        Tween steps = Tweens::Sequence(card);
        for (const GrowthStep& step : growth.card) steps.Append(grow(card, step));
        if (!growth.rays) return;
        if (Node* rays = popup.Popup().Find("Rays")) {
            Tweens::Kill(*rays);
            rays->SetScale(0);
            grow(*rays, *growth.rays);
        }
    });
}

} // namespace Kit::LineSlot
