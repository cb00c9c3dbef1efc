#pragma once

#include "core/lobby/Flourish.h"

namespace Platform::Core {

class BaseCanvasView;
class VirtualizedGameScrollController;

/// Keeps the lobby alive without letting everything move at once. One sequence plays the decorations in turn; a second,
/// which yields to scrolling, the announcement and the tiles in view. Then both hold, and start over.
class AmbientAnimations final : public Component {
public:
    /// Decorative motion belongs to the Neon theme, and the player can switch it off.
    static bool IsSequentialAnimationActive();

    AmbientAnimations(BaseCanvasView& lobby, VirtualizedGameScrollController& grid,
                      std::vector<Ref<Flourish>> decorations, Flourish& announcement);

    void StartSequentialAnimationsDeferred();
    void StopSequentialAnimations();
    /// While another view covers the lobby, a change of theme or setting starts nothing.
    void SetPausedForModal(bool paused) { isPausedForModal = paused; }

private:
    /// The share of a loop after which the next one starts.
    static constexpr float stepOverlapRatio = 0.5f;
    /// The decoration with which the list's sequence starts.
    static constexpr std::size_t scrollViewTriggerIndex = 1;
    static constexpr float sequenceHoldDelay = 5;
    static constexpr float startDelayAfterVisible = 0.25f;
    static constexpr float restAfterScrolling = 0.15f;

    void OnEnable() override;
    void OnDisable() override;

    void ApplySettings();
    Routine PlayPasses(float delay);
    void TriggerScrollViewAnimation();
    Routine PlayList();
    void HandleScrollViewScrollStarted();
    Routine PlayListOnceAtRest();
    void FreezeScrollViewAnimationObjects();

    Ref<BaseCanvasView> lobby;
    Ref<VirtualizedGameScrollController> grid;
    std::vector<Ref<Flourish>> sequentialAnimationObjects;
    Ref<Flourish> announcement;
    RoutineHandle passes, list, scrollMonitor;
    bool isPausedForModal = false;
};

} // namespace Platform::Core
