/*
 * Keeps the enabled layout controllers sorted by depth and runs them in two sweeps per axis,
 * widths before heights. One lasting pass serves the active controllers through the frame hook,
 * while RebuildLayout fills a pass of its own for one subtree. The tree is walked for children and
 * sources only when its version has changed, and in between the remembered pointers are used
 * again. LayoutSources merges what the components of one node ask for into a single size.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Frame.h"

#include <limits>

namespace Engine {

/// Controllers in order from the root down.
class LayoutPass {
public:
    void Add(LayoutController& controller) {
        entries.push_back({&controller, 0});
        gatheredAt.reset();
    }

    // Erasing keeps the others in order, so no new gathering is needed for this.
    void Remove(LayoutController& controller) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.controller == &controller; });
    }

    // Does not ask whether `node` itself is active, which is what lets an inactive subtree be laid
    // out.
    void AddAllUnder(const Node& node) {
        for (const auto& component : node.ComponentsView())
            if (auto* controller = dynamic_cast<LayoutController*>(component.get());
                controller && controller->IsEnabled())
                Add(*controller);
        for (const auto& child : node.ChildrenView())
            if (child->IsActiveSelf()) AddAllUnder(*child);
    }

    void Run(bool forget) {
        if (gatheredAt != Node::TreeVersion()) Gather(forget);
        for (const Axis axis : {Horizontal, Vertical}) {
            // Measure and Arrange must not enable or disable controllers of the same pass, since
            // that changes the list being walked.
            for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->controller->Measure(axis);
            for (const Entry& entry : entries) entry.controller->Arrange(axis);
        }
    }

private:
    struct Entry {
        LayoutController* controller;
        int rank;
    };

    void Gather(bool forget) {
        gatheredAt = Node::TreeVersion();
        for (Entry& entry : entries) {
            entry.controller->Gather(forget);
            entry.rank = entry.controller->PlacesChildren();
            // Each level counts 2, which leaves room for the odd step within a node. On a root's
            // child, a controller that sizes its own node has rank 4 and one that places children
            // 5, and a grandchild starts at 6.
            for (const Node* node = &entry.controller->GetNode(); node; node = node->Parent()) entry.rank += 2;
        }
        std::ranges::sort(entries, {}, &Entry::rank);
    }

    std::vector<Entry> entries;
    std::optional<std::uint64_t> gatheredAt;
};

namespace {

/// Never destroyed: scenes may be unloaded after the statics of this file are.
LayoutPass& ActiveLayouts() {
    static LayoutPass& pass = *new LayoutPass;
    return pass;
}

const FrameHook hook{Phase::Layout, UpdateLayouts};

/// One figure of a `LayoutSize`, as the sources bid for it.
struct Bid {
    // A text that offers 80 at priority 0 loses to an element that offers 50 at priority 2,
    // whichever comes first. If the element offers -1, the 80 stands.
    void Offer(float offered, int offeredPriority) {
        if (offered < 0 || offeredPriority < priority) return;
        value = offeredPriority > priority ? offered : std::max(value, offered);
        priority = offeredPriority;
    }

    float value = 0;
    int priority = std::numeric_limits<int>::min();
};

} // namespace

void UpdateLayouts() { ActiveLayouts().Run(false); }

void RebuildLayout(Node& node) {
    LayoutPass pass;
    pass.AddAllUnder(node);
    // A new pass has no gathered version yet, so this gathers even if the tree is unchanged, and
    // `forget` reaches the controllers.
    pass.Run(true);
}

void LayoutController::OnEnable() { ActiveLayouts().Add(*this); }
void LayoutController::OnDisable() { ActiveLayouts().Remove(*this); }

void LayoutSources::Gather(const Node& node) {
    sources.clear();
    element = nullptr;
    for (const auto& component : node.ComponentsView()) {
        const auto* source = component->IsEnabled() ? dynamic_cast<const LayoutSource*>(component.get()) : nullptr;
        if (!source) continue;
        sources.push_back(source);
        if (!element) element = dynamic_cast<const LayoutElement*>(component.get());
    }
}

LayoutSize LayoutSources::Ask(Axis axis) const {
    // The three figures are bid for apart, so the minimum may come from one source and the
    // preferred size from another.
    Bid min, preferred, flexible;
    for (const LayoutSource* source : sources) {
        const LayoutSize size = axis == Horizontal ? source->LayoutWidth() : source->LayoutHeight();
        const int priority = source->LayoutPriority();
        min.Offer(size.min, priority);
        preferred.Offer(size.preferred, priority);
        flexible.Offer(size.flexible, priority);
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool LayoutSources::IsOverridden(Axis axis) const {
    if (!element) return false;
    const LayoutSize& size = axis == Horizontal ? element->width : element->height;
    return size.min >= 0 || size.preferred >= 0 || size.flexible >= 0;
}

void SetLength(Node& node, Axis axis, float length) {
    const float missing = length - node.Size()[axis];
    if (std::abs(missing) < 0.001f) return;
    Vec2 delta = node.SizeDelta();
    // Between stretched anchors the delta is added to the span they give. A node 380 long with a
    // delta of -20 that should be 300 misses -80, so its delta becomes -100.
    delta[axis] = IsStretched(node.GetAnchor(), axis) ? delta[axis] + missing : length;
    node.SetSizeDelta(delta);
}

} // namespace Engine
