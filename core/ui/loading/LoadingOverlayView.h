#pragma once

#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

enum class LoadingStyle { Lobby, Game };

/// The one full-screen loading view of the process. Raise and lower it through `UIManager::SetLoading`.
class LoadingOverlayView final : public BaseCanvasView {
public:
    LoadingOverlayView();

    void SetTitle(std::string_view title) { titleText->SetText(title); }
    static Ref<LoadingOverlayView> Instance() { return FindComponent<LoadingOverlayView>(Search::All); }
    float CurrentProgress() const { return progressBarFill->FillAmount() * 100; }
    /// Never lowers the progress.
    void SetProgress(float percent, std::string_view message = {});
    Tween AnimateProgress(float target, float duration, Ease ease = Ease::Linear, std::string_view message = {});
    void ResetProgress();

private:
    void BuildScreen(Node& content) override;
    void OnBeforeShow() override;

    Ref<Label> titleText;
    Ref<Image> progressBarFill;
};

} // namespace Platform::Core
