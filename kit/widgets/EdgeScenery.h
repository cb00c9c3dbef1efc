#pragma once

#include "kit/Kit.h"

namespace Kit {

/// A backdrop whose pictures stand at its left and right edges: a window as wide as the backdrop shows them whole, and
/// a narrower one, which would cut them at its sides, shows the same backdrop without them.
class EdgeScenery : public Component {
public:
    /// On the picture "backdrop", whose sprite without the pictures is `bare`.
    static EdgeScenery& Build(Image& backdrop, std::string bare) {
        return backdrop.GetNode().Add<EdgeScenery>(backdrop, "backdrop", std::move(bare));
    }

    /// `full` and `bare` are the backdrop's sprites with the pictures and without; `aspect` is the backdrop's own.
    EdgeScenery(Image& backdrop, std::string full, std::string bare, float aspect = 16.0f / 9)
        : backdrop(backdrop), full(std::move(full)), bare(std::move(bare)), aspect(aspect) {}

private:
    void Update() override {
        const Vec2 size = GetNode().Size();
        const bool room = size.y > 0 && size.x / size.y >= aspect - 0.01f;
        if (room == shown) return;
        shown = room;
        backdrop->SetSprite(room ? full : bare);
    }

    Ref<Image> backdrop;
    std::string full, bare;
    float aspect;
    bool shown = true;
};

} // namespace Kit
