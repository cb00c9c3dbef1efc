#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The glows behind the buffer-row reels that the anticipation holds: one a reel, shown from the landing of the reel
/// before a held one to its own, in the accent colour or one of the game's.
class ReelGlows {
public:
    /// The colour of a held reel's glow.
    static Color HeldColor();

    /// A reel's glow of `sprite`, so large, in `slot`; none without a sprite.
    void Add(Node& slot, const std::string& sprite, Vec2 size);
    void Show(int column, Color color);
    void Hide(int column);
    void SetAll(bool on);

private:
    std::vector<Ref<Node>> glows;
};

} // namespace Kit
