/*
 * Moves registered nodes between a landscape and a portrait layout. Place stores a node's present
 * placement beside its portrait one, and Follow works out a portrait placement from a leader's
 * entry, so the leader has to be placed first. An orientation change ends in ApplyView, which
 * writes from these records rather than from where the nodes stand.
 */
#include "CanvasScalerSwitcher.h"

namespace Platform::Games::SL_QUZA {

CanvasScalerSwitcher::CanvasScalerSwitcher(OrientationChange& orientation) {
    orientation.OnOrientationChanged.Add(this, [this, layouts = Ref(&orientation)](OrientationMode mode, int, int) {
        _isApple = layouts && Contains(layouts->Device(), "ip");
        ApplyView(mode == OrientationMode::MobilePortrait);
    });
}

void CanvasScalerSwitcher::Place(Node& node, PortraitPlace portrait) {
    entries.push_back({node, node.Position(), node.Scale().x, node.GetAnchor(), node.SizeDelta(), portrait});
}

void CanvasScalerSwitcher::Follow(Node& node, Node& leader) {
    // The offset from the leader takes the leader's portrait scale: 100 to the right at scale 0.8
    // becomes 80. Returning at once matters, because Place grows the vector this loop walks.
    for (const Entry& entry : entries)
        if (entry.node.Get() == &leader)
            return Place(node, {.at = entry.portrait.at + (node.Position() - entry.at) * entry.portrait.scale,
                                .scale = entry.portrait.scale,
                                .appleShift = entry.portrait.appleShift});
}

void CanvasScalerSwitcher::ApplyView(bool portrait) {
    for (const Entry& entry : entries) {
        if (!entry.node) continue;
        const float apple = portrait && _isApple ? entry.portrait.appleShift : 0;
        entry.node->SetAnchor(portrait ? entry.portrait.anchor.value_or(entry.anchor) : entry.anchor);
        entry.node->SetPosition(portrait ? entry.portrait.at + Vec2{0, apple} : entry.at);
        entry.node->SetScale(portrait ? entry.portrait.scale : entry.scale);
        // Entries without a portrait size never have their size written, in either layout.
        if (entry.portrait.size) entry.node->SetSizeDelta(portrait ? *entry.portrait.size : entry.size);
    }
    if (fireballController) fireballController->SetOrientation(portrait);
    else
        Log::Warning(
            "[CanvasScalerSwitcher] fireballController is not assigned — fireballs will stay on the landscape paths.");
    _hasApplied = true;
    _appliedPortrait = portrait;
}

} // namespace Platform::Games::SL_QUZA
