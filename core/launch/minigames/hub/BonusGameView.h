#pragma once

#include "core/launch/minigames/hub/BonusSpinSlot.h"
#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

/// The bonus hub: the hourly, daily and weekly spin. It shows the last known status at once, and asks again.
class BonusGameView final : public BaseCanvasView {
public:
    /// Empty while the lobby's scene is not loaded.
    static Ref<BonusGameView> Instance() { return instance; }
    /// Fetches the status in the background.
    static void PreloadData();

    BonusGameView();

private:
    void BuildScreen(Node& content) override;
    void Init() override;
    void Start() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

    void FetchStatus();
    void ApplyCachedStatus();
    void OnPlayNowClicked(const BonusSpinSlot& slot);

    static inline Ref<BonusGameView> instance;
    static inline std::optional<BonusSpinStatusData> cachedStatusData;

    std::vector<Ref<BonusSpinSlot>> slots;
    Ref<Button> closeButton;
};

} // namespace Platform::Core
