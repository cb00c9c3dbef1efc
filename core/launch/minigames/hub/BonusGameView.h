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
    /// Keeps what the server told about the player it was asked for.
    static void Remember(const std::string& userId, const std::optional<BonusSpinStatusData>& status);
    /// The last status of the player signed in now, if there is one.
    static const BonusSpinStatusData* CachedStatus();
    void OnPlayNowClicked(const BonusSpinSlot& slot);

    static inline Ref<BonusGameView> instance;
    struct PlayerStatus {
        std::string userId;
        BonusSpinStatusData status;
    };
    static inline std::optional<PlayerStatus> cachedStatusData;

    std::vector<Ref<BonusSpinSlot>> slots;
    Ref<Button> closeButton;
};

} // namespace Platform::Core
