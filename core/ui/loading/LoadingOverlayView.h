#pragma once

#include "core/ui/BaseCanvasView.h"
#include "core/ui/loading/CrtTransition.h"
#include "core/ui/loading/LoadingOverlayScreen.h"

namespace Platform::Core {

enum class LoadingStyle { Lobby, Game };

/// The one full-screen loading view of the process, above every other view. Raise and lower it through
/// `UIManager::SetLoading`, which shows it with (message, title). Everything in it runs in real time.
///
/// The lobby look shows a percentage. The game look shows four named steps and lets none go by in less than 1.15 s.
/// Messages are taken but never drawn: the line under the bar belongs to the progress.
class LoadingOverlayView final : public BaseCanvasView {
public:
    LoadingOverlayView();

    /// Made by the login screen, and there from then on.
    static Ref<LoadingOverlayView> Instance() { return instance; }
    /// Keeps the overlay across scene changes.
    static void MakePersistent();
    static void MoveToActiveScene() { MakePersistent(); }
    /// Replaces the login page's player by the persistent one that the overlay shows too, so that the picture goes on
    /// without a cut. Returns that one.
    static VideoPlayer& TakeOverLoginVideo(VideoPlayer& pagePlayer);

    void SetStyle(LoadingStyle newStyle);
    void SetTitle(std::string_view title);
    /// `picture` may be empty.
    void SetGameCard(const Sprite& picture, std::string_view gameName);

    /// From 0 to 100.
    float CurrentProgress() const { return currentProgress; }
    /// Never lowers the progress.
    void SetProgress(float percent, std::string_view message = {});
    Tween AnimateProgress(float target, float duration, Ease ease = Ease::Linear, std::string_view message = {});
    void ResetProgress();
    /// Whether the game look has shown all of its steps.
    bool IsStepSequenceDone() const;

    /// Closes the picture like an old television. `show` is where the caller raises the overlay.
    Routine PlayCrtOff(std::function<void()> show);
    /// Opens it again, on the overlay.
    Routine PlayCrtOn();
    /// Leaves only the background.
    Routine FadeOutForeground();

    /// Slides a picture of the game in from the right, under the content. `onComplete` does not run when the slide
    /// ends but when the preview is cleared, as by the overlay's hiding; without a picture it runs at once.
    void StartGamePreviewSlide(const Sprite& picture, float duration, Ease ease, std::function<void()> onComplete);
    void ClearGamePreview();

private:
    void BuildScreen(Node& content) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnAfterHide() override;
    void OnThemeApplied(ThemeType theme) override;

    Routine WarmCanvas();
    bool LoginVideoShown() const;
    bool GameVideoShown() const;
    void RunVideos();
    void PlayIntro();
    void ShowSteps();
    void ShowPercent();

    static inline Ref<LoadingOverlayView> instance;
    static inline Ref<VideoPlayer> loginPlayer;

    LoadingOverlayScreen screen;
    Ref<CrtTransition> crt;
    Ref<Image> gamePreview;
    LoadingStyle style = LoadingStyle::Lobby;
    float currentProgress = 0;
    /// In steps, from 0 to 4.
    float stepDisplay = 0;
    /// What the texts show: the percent plus 1000 for each step; -1 has them written anew.
    int textKey = -1;
    bool burstPlayed = false;

    Tween fillTween;
    Tween gamePreviewTween;
    std::function<void()> onGamePreviewComplete;
};

} // namespace Platform::Core
