/*
 * Turns the draw order into a draw list. A build works out the group alphas, lets the graphics
 * that may show prepare, then goes through targets and sorted items together in one pass. The
 * clips, the mapping into a texture and the record of written masks belong to the current target,
 * so `BeginTarget` must set them before its items are drawn.
 */
#include "engine/render/batch/FrameBuilder.h"

#include "engine/base/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Mask.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/batch/MeshState.h"
#include "engine/scene/Node.h"

#include <glm/matrix.hpp>

namespace Engine::Render {
namespace {

constexpr int none = DrawOrder::none;
// Half a step of an 8-bit channel: anything fainter rounds to zero.
constexpr float leastVisibleAlpha = 0.5f / 255;

} // namespace

void FrameBuilder::Build(Vec2 screenSize) {
    order = &DrawOrder::Current();
    list.Reset(screenSize);
    graphicsDrawn = 0;

    groupAlphas.clear();
    // Parents come earlier in the list, so their product is ready: a group of 0.5 inside one of
    // 0.5 gets 0.25, or 0.5 if it ignores its parents.
    for (const auto& [group, parent] : order->groups)
        groupAlphas.push_back(Clamp01(group->alpha) *
                              (parent == none || group->ignoreParentGroups ? 1 : groupAlphas[parent]));
    clips.resize(order->clips.size());

    for (const DrawOrder::Item& each : order->items)
        if (MayShow(each)) Guarded("drawing", [&] { each.graphic->BeforeDraw(); });
    auto item = order->items.begin();
    // Counts down to -1, the screen, in step with the sorting of the items, so one iterator serves
    // all targets. A target without items is still begun.
    for (int target = int(order->targets.size()) - 1; target >= none; --target) {
        BeginTarget(target);
        for (; item != order->items.end() && item->in.target == target; ++item) DrawItem(*item);
    }
}

void FrameBuilder::BeginTarget(int index) {
    writtenMasks.clear();
    worldToTexture.reset();
    if (index == none) {
        wholeTarget = Clip(list.ScreenSize());
        list.BeginTarget(nullptr);
    } else {
        const RenderTexture& target = *order->targets[index];
        const auto& texture = target.GetSprite().GetTexture();
        const Rect rect = target.GetNode().LocalRect();
        const Vec2 scale = texture->Size() / glm::max(rect.Size(), Vec2(1e-3f));
        // Moves the rectangle's low corner to 0 and scales to texels: for x from -50 to 50 on a
        // texture 200 wide, the scale is 2 and the shift 100, so -50 lands on 0 and 50 on 200.
        const glm::mat3 localToTexture{Vec3(scale.x, 0, 0), Vec3(0, scale.y, 0), Vec3(-rect.min * scale, 1)};
        worldToTexture = localToTexture * glm::inverse(Projection::Of(target.GetNode()).matrix);
        wholeTarget = Clip(texture->Size());
        list.BeginTarget(texture);
    }

    // A parent clip comes earlier and has the same target, so it is already narrowed when a child
    // starts from it.
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const auto& [mask, in] = order->clips[i];
        if (in.target != index) continue;
        clips[i] = ClipAt(in.clip);
        clips[i].Narrow(Project(mask->GetNode()), mask->Area());
    }
}

Projection FrameBuilder::Project(const Node& node) const {
    Projection projection = Projection::Of(node);
    if (worldToTexture) projection.matrix = *worldToTexture * projection.matrix;
    return projection;
}

bool FrameBuilder::MayShow(const DrawOrder::Item& item) const {
    const Graphic& graphic = *item.graphic;
    const float alpha = item.in.group == none ? 1 : groupAlphas[item.in.group];
    return alpha * graphic.Alpha() * graphic.tint.a >= leastVisibleAlpha &&
           (!item.shapeOf || item.shapeOf->showMaskGraphic);
}

void FrameBuilder::DrawItem(const DrawOrder::Item& item) {
    if (!MayShow(item)) return;
    Graphic& graphic = *item.graphic;
    const float alpha = item.in.group == none ? 1 : groupAlphas[item.in.group];
    const Clip& clip = graphic.maskable ? ClipAt(item.in.clip) : wholeTarget;
    if (clip.Box().IsEmpty()) return;
    const Projection projection = Project(graphic.GetNode());
    const float area = projection.SignedArea();
    // Written so that a NaN area is rejected along with zero.
    if (!(std::abs(area) > 0) || (graphic.hideBackFace && area < 0)) return;

    const int mask = graphic.maskable ? item.in.mask : none;
    // Entering a mask changes the list's stencil, so the test is set after it. The quads are
    // counted after it too, or the mask's would pass for the graphic's own.
    EnterMask(mask);
    list.SetStencil({Stencil::Use::Test, std::uint8_t(DepthOf(mask))});
    const std::size_t quadsBefore = list.Quads().size();
    Draw(graphic, projection, clip, alpha, false);
    graphicsDrawn += list.Quads().size() > quadsBefore;
}

void FrameBuilder::Draw(Graphic& graphic, const Projection& projection, const Clip& clip, float alpha, bool asMask) {
    MeshBuilder::State state(list, graphic, projection, clip, alpha, asMask);
    MeshBuilder mesh(state);
    Guarded("drawing", [&] { graphic.Draw(mesh); });
}

int FrameBuilder::DepthOf(int mask) const { return mask == none ? 0 : DepthOf(order->masks[mask].in.mask) + 1; }

// The stencil counts the masks that a pixel is inside. A mask stays written until another needs its depth, since what
// is outside it tests against a lower count.
void FrameBuilder::EnterMask(int mask) {
    if (mask == none) return;
    const int depth = DepthOf(mask);
    if (int(writtenMasks.size()) >= depth && writtenMasks[depth - 1] == mask) return;
    // With A and its child C written, entering B, another child of A, keeps A, pops C at depth 2
    // and pushes B at depth 1.
    EnterMask(order->masks[mask].in.mask);
    for (; int(writtenMasks.size()) >= depth; writtenMasks.pop_back())
        WriteStencil(writtenMasks.back(), Stencil::Use::Pop, int(writtenMasks.size()));
    WriteStencil(mask, Stencil::Use::Push, depth - 1);
    writtenMasks.push_back(mask);
}

// Draws the shape at alpha 1 whatever its groups, and without asking `MayShow`, so a mask whose
// graphic is not shown still cuts.
void FrameBuilder::WriteStencil(int mask, Stencil::Use use, int depth) {
    const auto& [graphic, in] = order->masks[mask];
    list.SetStencil({use, std::uint8_t(depth)});
    Draw(*graphic, Project(graphic->GetNode()), ClipAt(in.clip), 1, true);
}

} // namespace Engine::Render
