#pragma once

#include "engine/render/batch/Clip.h"
#include "engine/render/batch/DrawOrder.h"

namespace Engine::Render {

/// Asks every graphic that may be seen for its geometry, in drawing order, and so fills a draw list. It needs no GL.
class FrameBuilder {
public:
    void Build(Vec2 screenSize);
    /// Lets go of the textures that the last frame drew.
    void Clear() { list.Reset({}); }

    const DrawList& List() const { return list; }
    int GraphicsDrawn() const { return graphicsDrawn; }

private:
    void BeginTarget(int index);
    bool MayShow(const DrawOrder::Item& item) const;
    void DrawItem(const DrawOrder::Item& item);
    void Draw(Graphic& graphic, const Projection& projection, const Clip& clip, float alpha, bool asMask);
    void EnterMask(int mask);
    void WriteStencil(int mask, Stencil::Use use, int depth);
    int DepthOf(int mask) const;
    Projection Project(const Node& node) const;
    const Clip& ClipAt(int index) const { return index == DrawOrder::none ? wholeTarget : clips[index]; }

    const DrawOrder* order = nullptr;
    DrawList list;
    int graphicsDrawn = 0;
    std::vector<float> groupAlphas;
    std::vector<Clip> clips;

    // Of the target being drawn into.
    Clip wholeTarget;
    std::optional<glm::mat3> worldToTexture;
    /// The masks that the stencil holds now, the outermost first.
    std::vector<int> writtenMasks;
};

} // namespace Engine::Render
