/*
 * Moves the current page and one neighbour with the pointer, then lets both glide to rest when the
 * drag ends. The signed dragAccum decides everything in between: which neighbour comes in, where
 * both pages stand and whether the page turns.
 */
#include "PaytableDragHandler.h"

namespace Platform::Games::SL_FOXI {

constexpr float pageWidth = InfoPanel::pageSize.x;
constexpr float dragSnapThreshold = 0.25f;
constexpr float edgeResistance = 0.35f;
constexpr float snapDuration = 0.3f;

void PaytableDragHandler::Awake() {
    PointerEvents& pointer = GetNode().Add<PointerEvents>();
    pointer.onBeginDrag.Add(this, [this] { OnDragBegin(); });
    // OnDragDelta adds what it is given, so only the part of the offset not yet in dragAccum is
    // passed: 120 units from the press with 100 accumulated gives 20.
    pointer.onDrag.Add(this, [this](const PointerEvent& event) {
        // In the page's own units, so that it follows the pointer however the stage is scaled or turned.
        OnDragDelta(GetNode().ToLocal(event.position).x - GetNode().ToLocal(event.pressPosition).x - dragAccum);
    });
    pointer.onEndDrag.Add(this, [this] { OnDragEnd(); });
}

std::optional<int> PaytableDragHandler::Neighbor() const {
    const int index = CurrentIndex + (dragAccum > 0 ? -1 : 1);
    return index >= 0 && index < std::ssize(panel.paytableList) ? std::optional(index) : std::nullopt;
}

void PaytableDragHandler::ShowOnly(int first, std::optional<int> second) {
    for (int index = 0; index < std::ssize(panel.paytableList); ++index)
        panel.paytableList[index]->SetActive(index == first || index == second);
}

void PaytableDragHandler::OnDragBegin() {
    for (const Ref<Node>& page : panel.paytableList) Tweens::Kill(page);
    dragAccum = 0;
}

// The neighbour is looked up after the sum, since a drag that changes direction swaps it. With
// none, the page gives way by only 35 units per 100.
void PaytableDragHandler::OnDragDelta(float deltaX) {
    dragAccum += deltaX;
    const std::optional<int> neighbor = Neighbor();
    ShowOnly(CurrentIndex, neighbor);
    panel.paytableList[CurrentIndex]->SetX(neighbor ? dragAccum : dragAccum * edgeResistance);
    if (neighbor) panel.paytableList[*neighbor]->SetX(dragAccum + float(*neighbor - CurrentIndex) * pageWidth);
}

void PaytableDragHandler::OnDragEnd() {
    if (const std::optional<int> neighbor = Neighbor()) {
        const bool turns = std::abs(dragAccum) >= dragSnapThreshold * pageWidth;
        // A turn makes the neighbour current and the old page the leaving one; otherwise the
        // neighbour itself leaves. Turning from 1 to 2 sends page 1 to -pageWidth, while falling
        // short sends page 2 back to +pageWidth.
        const int leaving = turns ? std::exchange(CurrentIndex, *neighbor) : *neighbor;
        Settle(leaving, float(leaving - CurrentIndex) * pageWidth);
        panel.ShowIndicator(CurrentIndex);
    }
    Settle(CurrentIndex, 0).OnComplete([this] { ShowOnly(CurrentIndex); });
}

Tween PaytableDragHandler::Settle(int page, float x) {
    return Tweens::MoveX(*panel.paytableList[page], x, snapDuration).SetEase(Ease::OutCubic).SetOwner(this);
}

} // namespace Platform::Games::SL_FOXI
