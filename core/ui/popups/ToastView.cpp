#include "core/ui/popups/ToastView.h"

#include "core/ui/ViewRegistryTable.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {
namespace {

const ViewEntry<ToastView> entry{"ToastView"};
Ref<ToastView> instance;

} // namespace

Ref<ToastView> ToastView::Instance() { return instance; }

ToastView::ToastView() {
    role = ViewRole::Toast;
    hideOnWake = true;
}

void ToastView::BuildScreen(Node& content) {
    Node& plate =
        Ui::Box(content, "Plate", Surface::Marquee, {.anchor = Anchor::Bottom, .at = {0, 180}, .size = {1200, 116}});
    messageText = Ui::Strong(plate, "Message", {.anchor = Anchor::Fill, .size = {-80, -20}, .wrap = true});
}

void ToastView::Awake() {
    if (instance) return GetNode().Destroy();
    instance = this;
    BaseCanvasView::Awake();
}

void ToastView::OnBeforeShow() {
    BaseCanvasView::OnBeforeShow();
    messageText->SetText(GetArg<std::string>(0));
    autoDismiss.Cancel();
    autoDismiss = After(this, GetArg(1, 2.5f), [this] { Hide(); }, TimeBase::Real);
}

void ToastView::OnBeforeHide() {
    BaseCanvasView::OnBeforeHide();
    autoDismiss.Cancel();
}

} // namespace Platform::Core
