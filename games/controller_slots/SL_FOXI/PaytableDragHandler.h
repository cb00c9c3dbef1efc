#pragma once

#include "Messages.h"
#include "kit/slot_controller/InfoPanel.h"

namespace Platform::Games::SL_FOXI {

/// Turns a panel's pages with a drag. It sits on their viewport.
class PaytableDragHandler : public Component {
public:
    explicit PaytableDragHandler(InfoPanel panel) : panel(std::move(panel)) {}

private:
    void Awake() override;
    void OnDragBegin();
    void OnDragDelta(float deltaX);
    void OnDragEnd();
    /// The page that the drag pulls in; none past the first and the last.
    std::optional<int> Neighbor() const;
    void ShowOnly(int first, std::optional<int> second = {});
    Tween Settle(int page, float x);

    InfoPanel panel;
    int CurrentIndex = 0;
    float dragAccum = 0;
};

} // namespace Platform::Games::SL_FOXI
