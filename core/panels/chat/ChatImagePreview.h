#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// A message's picture, enlarged over the whole screen. Its node is active only while it shows.
class ChatImagePreview final : public Component {
public:
    void Build();
    void Open(const Sprite& picture);
    void Close(bool animated);

private:
    static constexpr float previewFixedHeight = 820;
    static constexpr float previewMaxWidth = 1800;
    static constexpr float previewAnimDuration = 0.18f;

    Ref<Node> frame;
    Ref<Image> image;
};

} // namespace Platform::Core
