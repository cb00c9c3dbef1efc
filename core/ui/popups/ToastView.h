#pragma once

#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

/// A line at the foot of the design. Arguments: the message, and its seconds of real time. There is no queue: a new
/// message replaces the one on show.
class ToastView final : public BaseCanvasView {
public:
    static Ref<ToastView> Instance();
    ToastView();

private:
    void BuildScreen(Node& content) override;
    void Awake() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

    Ref<Label> messageText;
    Timer autoDismiss;
};

} // namespace Platform::Core
