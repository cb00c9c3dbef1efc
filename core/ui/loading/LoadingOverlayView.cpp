#include "core/ui/loading/LoadingOverlayView.h"

#include "core/ui/ViewRegistryTable.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {

static const ViewEntry<LoadingOverlayView> entry{"LoadingCanvas"};

LoadingOverlayView::LoadingOverlayView() {
    role = ViewRole::LoadingOverlay;
    keepAcrossScenes = true;
    isBack = false;
}

void LoadingOverlayView::BuildScreen(Node& content) {
    Ui::ScreenBackdrop(content);
    titleText = Ui::Write(content, "Title", TextRole::Title, {.at = {0, 80}});
    progressBarFill = Ui::Progress(content, "Bar", {.at = {0, -40}, .size = {1000, 36}});
}

void LoadingOverlayView::OnBeforeShow() {
    BaseCanvasView::OnBeforeShow();
    if (const auto title = GetArg<std::string>(1); !title.empty()) SetTitle(title);
}

void LoadingOverlayView::SetProgress(float percent, std::string_view) {
    progressBarFill->SetFillAmount(std::max(progressBarFill->FillAmount(), percent / 100));
}

Tween LoadingOverlayView::AnimateProgress(float target, float duration, Ease ease, std::string_view) {
    return Tweens::FillTo(*progressBarFill, target / 100, duration).SetEase(ease).SetRealTime();
}

void LoadingOverlayView::ResetProgress() {
    Tweens::Kill(progressBarFill);
    progressBarFill->SetFillAmount(0);
}

} // namespace Platform::Core
