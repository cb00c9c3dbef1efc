#pragma once

#include "kit/Kit.h"

namespace Kit {

/// A backdrop whose pictures stand at its left and right edges: a window as wide as the backdrop shows them whole, and
/// a narrower one, which would cut them at its sides, shows the same backdrop without them.
class EdgeScenery : public Component {
public:
    /// On the picture "backdrop", whose sprite without the pictures is `bare`; `aspect` as below.
    static EdgeScenery& Build(Image& backdrop, std::string bare, float aspect = 16.0f / 9) {
        return backdrop.GetNode().Add<EdgeScenery>(backdrop, "backdrop", std::move(bare), aspect);
    }

    /// On the backdrop that a stage shows under everything in a wide window: its first picture "Background", the
    /// landscape one where each layout has its own, on "backdrop" with "bare-backdrop"; `aspect` as below.
    static EdgeScenery& OnStage(Node& stage, float aspect = 16.0f / 9) {
        return Build(stage["Background"].Require<Image>(), "bare-backdrop", aspect);
    }

    /// `full` and `bare` are the backdrop's sprites with the pictures and without; `aspect`, width over height, is the
    /// narrowest window that shows the pictures: the backdrop's own, or more where the game's pieces would cover them.
    EdgeScenery(Image& backdrop, std::string full, std::string bare, float aspect = 16.0f / 9)
        : backdrop(backdrop), aspect(aspect) {
        Also(std::move(full), std::move(bare));
    }

    /// Another sprite with pictures at its edges that the game gives the backdrop in turn, such as a night's, and the
    /// same without them: whichever of them it is given, the window shows the one that fits.
    EdgeScenery& Also(std::string full, std::string bare) {
        sprites.push_back({std::move(full), std::move(bare)});
        return *this;
    }

    /// Shows at once the sprite that fits the window, as each frame does: for an owner that has just given the
    /// backdrop one of its sprites.
    void Refit() {
        const Vec2 size = GetNode().Size();
        const bool room = size.y > 0 && size.x / size.y >= aspect - 0.01f;
        const std::string& shown = backdrop->GetSprite().Name();
        for (const Sprites& pair : sprites)
            if (shown == (room ? pair.bare : pair.full)) {
                backdrop->SetSprite(room ? pair.full : pair.bare);
                return;
            }
    }

private:
    struct Sprites {
        std::string full, bare;
    };

    void Update() override { Refit(); }

    Ref<Image> backdrop;
    std::vector<Sprites> sprites;
    float aspect;
};

} // namespace Kit
