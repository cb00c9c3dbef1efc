#include "kit/line_slot/WinPopupGrowth.h"

#include <array>
#include <cmath>

namespace Kit::LineSlot {

Curve QuarterCircleCurve(QuarterCircle shape) {
    // Points of the rising quarter, denser where it is steep; its slope at 0 is endless, so the first span is drawn
    // straight to the next point.
    static constexpr std::array<float, 9> times{0, 0.01f, 0.04f, 0.1f, 0.2f, 0.35f, 0.55f, 0.8f, 1};
    const auto value = [](float t) { return std::sqrt(1 - (1 - t) * (1 - t)); };
    const auto slope = [](float t) { return (1 - t) / std::sqrt(1 - (1 - t) * (1 - t)); };
    Curve curve;
    for (const float t : times) {
        const float steepness = t > 0 ? slope(t) : value(times[1]) / times[1];
        if (shape == QuarterCircle::Out) curve.keys.push_back({t, value(t), steepness, steepness});
        else curve.keys.push_back({1 - t, 1 - value(t), steepness, steepness});
    }
    if (shape == QuarterCircle::In) std::ranges::reverse(curve.keys);
    return curve;
}

void GrowAsItOpens(WinPopup& popup, PopupGrowth growth) {
    popup.onOpening.Add(&popup, [&popup, growth = std::move(growth)] {
        const auto grow = [](Node& node, const GrowthStep& step) {
            return Tweens::Scale(node, step.scale, step.seconds).SetEase(QuarterCircleCurve(step.ease));
        };
        // A popup that is still shrinking away stops shrinking, and does not hide.
        Node& card = popup.Popup()["Card"];
        Tweens::Kill(card);
        card.SetScale(growth.cardFrom);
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
