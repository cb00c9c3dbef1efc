#pragma once

#include "core/panels/shared/PanelParts.h"
#include "core/services/realtime/NotificationRecords.h"

namespace Platform::Core {

/// One broadcast: its banner beside its words. A video is not played.
class BroadcastSlideItemView : public Component {
public:
    void Build();
    void Setup(const ActiveBroadcastData& broadcast, Action onSlideClicked);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine LoadTextureRoutine();

    Ref<Image> bannerImage;
    Ref<Label> titleText, messageText;
    Ref<Button> slideActionButton;
    Ref<Node> loadingIndicator, placeholder;
    std::string pendingUrl;
};

/// A slide's place on the timeline, which fills while the slide shows.
class BroadcastTimelineDotView : public Component {
public:
    void Build();
    void SetFill(float amount);
    void AnimateFill(float seconds, Action onFull);
    void KillAnimation() { fillTween.Kill(); }

private:
    Ref<Image> fillImage;
    Tween fillTween;
};

} // namespace Platform::Core
