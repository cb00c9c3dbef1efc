#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class MeshBuilder;

/// The base of everything that draws. Graphics draw in tree order, a node's own before its children's.
class Graphic : public Component {
public:
    /// Multiplies everything that the graphic draws.
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Emits the geometry in the node's own units, in every frame in which it may be seen. It must not change the
    /// tree, and should not allocate. The builder applies the colour, tint, group alpha, blend, material and clips.
    virtual void Draw(MeshBuilder& mesh) = 0;
    /// Runs in the same frames, before any graphic draws: for work that is quicker done for many graphics together.
    virtual void BeforeDraw() {}
    /// Whether a pointer at this place, in the node's own units, is on the graphic: its rectangle, by default.
    virtual bool Contains(Vec2 local) const;

    /// A second factor, for a widget's hover and press looks, so that they leave the colour alone.
    Color tint = Color::White;
    Blend blend = Blend::Normal;
    Material material;
    /// Whether it catches the pointer, even when fully transparent.
    bool raycastTarget = false;
    /// False lets it out of the `RectMask`s and `Mask`s above it.
    bool maskable = true;
    /// Hides it while it is tilted away from the viewer: the faces of a cube or a card.
    bool hideBackFace = false;

private:
    Color color = Color::White;
};

} // namespace Engine
