#pragma once

#include "core/launch/minigames/MiniGameType.h"
#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

/// Over the bonus hub: the player picks which game plays the chosen tier.
class FreeGameView final : public BaseCanvasView {
public:
    FreeGameView() { inAnimation = ViewInAnimationType::ScaleFade; }

    /// Leads to the hub.
    void OnBack() override;

private:
    struct MiniGameItem {
        MiniGameType gameType;
        Ref<Button> playButton;
    };

    void BuildScreen(Node& content) override;
    void Init() override;
    void OnPlayMiniGameClicked(MiniGameType type);

    std::vector<MiniGameItem> items;
    Ref<Button> closeButton;
    Ref<Button> backButton;
};

} // namespace Platform::Core
