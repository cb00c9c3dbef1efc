#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// The veil over a tile whose game is on its way: a bar, a percentage and a blinking status.
class DownloadOverlay final : public Component {
public:
    DownloadOverlay(Image& fill, Label& percent, Label& status)
        : downloadFillImage(fill), downloadPercentText(percent), downloadStatusText(status) {}

    void Show(std::string_view status, float percent = 0);
    void Hide() { GetNode().SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override { blink.Kill(); }

    Ref<Image> downloadFillImage;
    Ref<Label> downloadPercentText, downloadStatusText;
    Tween blink;
};

} // namespace Platform::Core
