/*
 * Builds and changes the scene tree: nodes own their children and components through unique_ptr
 * lists, while raw parent pointers lead back up for paths, scene lookup and upward searches. A new
 * node starts inactive, is filled, and is then switched on, so that what it holds can wake
 * together. Adding, detaching and reordering nodes raise Lifecycle::treeVersion, while changes of
 * activity, parent and components are handed to Lifecycle::Refresh. The untyped component searches
 * at the end do the work for the typed templates in the header.
 */
#include "engine/scene/Node.h"

#include "engine/base/CloneMap.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace Engine {

using Detail::Lifecycle;

namespace {
int liveNodes = 0;
}

Node::Node(std::string nodeName) : name(std::move(nodeName)) { ++liveNodes; }
Node::~Node() { --liveNodes; }

std::uint64_t Node::TreeVersion() { return Lifecycle::treeVersion; }
int Node::LiveCount() { return liveNodes; }

// The root's own name is left out below it: in Root > Bar > Spin, Spin gives "Bar/Spin" and Bar
// gives "Bar". The root itself gives its name.
std::string Node::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

// Climbs to the topmost node, which alone knows its scene. A top without rootOf belongs to a
// subtree that has been cut off.
Scene& Node::GetScene() const {
    if (parent) return parent->GetScene();
    if (!rootOf) throw std::logic_error("the destroyed node '" + name + "' is in no scene");
    return *rootOf;
}

Node& Node::AddInactiveChild(std::string childName) {
    if (destroying) throw std::logic_error("added a child to the destroyed node '" + name + "'");
    // activeSelf is false by default, so nothing under the child wakes until a caller activates
    // it.
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    ++Lifecycle::treeVersion;
    return child;
}

Node& Node::AddChild(std::string childName, const Place& place) {
    Node& child = AddInactiveChild(std::move(childName));
    child.SetPlace(place);
    child.SetActive(true);
    return child;
}

Node& Node::Build(std::string childName, const std::function<void(Node&)>& build, bool active) {
    Node& child = AddInactiveChild(std::move(childName));
    build(child);
    child.SetActive(active);
    return child;
}

Node& Node::Clone(Node& newParent) const {
    if (newParent.IsInside(*this)) throw std::logic_error("cloned '" + name + "' into itself");
    // Every component is checked, in inactive nodes too, before the first node is made, so a
    // refusal leaves newParent unchanged.
    for (const Ref<Component>& component : GetAllInChildren<Component>(Search::All))
        if (!component->copyOps) throw std::logic_error(TypeName(typeid(*component.Get())) + " is not copyable");

    struct Planned {
        const Component* original;
        Node* node;
        void* memory;
    };
    Node& top = newParent.AddInactiveChild(name);
    {
        Detail::CloneMap map;
        std::vector<Planned> planned;
        // First pass: makes all the nodes and reserves memory for all the components, constructing
        // none. The map then knows each copy's address, so a component copied early can point to
        // one that is copied later.
        const std::function<void(const Node&, Node&)> plan = [&](const Node& original, Node& copy) {
            map.AddExisting(original, copy);
            copy.SetPlace({original.anchor, original.position, original.sizeDelta});
            copy.scale = original.scale;
            copy.rotation = original.rotation;
            copy.tilt = original.tilt;
            copy.depth = original.depth;
            for (const auto& component : original.components) {
                // Plain operator new fits the unique_ptr that Adopt puts around the finished
                // component, since its delete gives the memory back.
                planned.push_back({component.get(), &copy, operator new(component->copyOps->size)});
                map.AddPlanned(*component, planned.back().memory);
            }
            for (const auto& child : original.children) {
                Node& childCopy = copy.AddInactiveChild(child->name);
                // Written directly rather than through SetActive, as nothing may be refreshed
                // while the components are still raw memory.
                childCopy.activeSelf = child->activeSelf;
                plan(*child, childCopy);
            }
        };
        plan(*this, top);
        // Second pass: constructs the components in the planned order. The dynamic_cast to void
        // yields the start of the whole object, which copyInto needs because it casts straight
        // back to the concrete type.
        for (const auto& [original, node, memory] : planned)
            node->Adopt(original->copyOps->copyInto(memory, dynamic_cast<const void*>(original)), original->copyOps);
    }
    // Wakes the finished copy as a whole. For an inactive original this changes nothing, as top is
    // still inactive.
    top.SetActive(activeSelf);
    return top;
}

void Node::Destroy() {
    if (rootOf) rootOf->Unload();
    else Lifecycle::Destroy(*this);
}

// Walks a snapshot of handles, because destroying one child may run code that destroys or moves
// others; a handle whose child has gone is skipped.
void Node::DestroyChildren() {
    for (const Ref<Node>& child : Children())
        if (child) child->Destroy();
}

// Needs a parent. The caller receives ownership and must store the node again, or it is deleted
// with its subtree.
std::unique_ptr<Node> Node::Detach() {
    const auto entry = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*entry);
    parent->children.erase(entry);
    parent = nullptr;
    ++Lifecycle::treeVersion;
    return self;
}

void Node::SetParent(Node& newParent, Keep keep) {
    if (&newParent == parent || destroying) return;
    // Refuses to move a root, to move under a destroyed node, or to move into the node's own
    // subtree, which would close a loop.
    if (!parent || newParent.destroying || newParent.IsInside(*this))
        throw std::logic_error("cannot move '" + name + "' under '" + newParent.name + "'");
    // Measured before detaching, since all four depend on the old parent.
    const Vec2 worldPosition = WorldPosition();
    const Vec2 worldScale = WorldScale();
    const float worldRotation = WorldRotation();
    const Vec2 size = Size();

    newParent.children.push_back(Detach());
    parent = &newParent;
    Moved();
    if (keep == Keep::World) {
        const Vec2 parentScale = newParent.WorldScale();
        // A world scale of 1 under a parent scaled by 0.5 becomes a local 2. If the parent is flat
        // on either axis there is nothing to divide by, and the local scale stays as it was. Scale
        // and rotation need no further Moved: the node is already stale and nothing here
        // recomputes it.
        if (parentScale.x != 0 && parentScale.y != 0) scale = worldScale / parentScale;
        rotation = worldRotation - newParent.WorldRotation();
        SetSize(size);
        SetWorldPosition(worldPosition);
    }
    // The new ancestors may be active where the old ones were not, or the reverse.
    Lifecycle::Refresh(*this);
}

bool Node::IsInside(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsInside(ancestor)); }

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(*child);
    return snapshot;
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    return int(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    // Out-of-range indices are clamped, which is what lets SetAsLastSibling pass the largest int.
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to) return;
    // Shifts the nodes in between by one and keeps their order. With A B C D, moving A to 2 gives
    // B C A D; moving D to 1 gives A D B C.
    if (from < to) std::rotate(from, from + 1, to + 1);
    else std::rotate(to, from, from + 1);
    ++Lifecycle::treeVersion;
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// When a child matches the first name, the rest of the path is sought at any depth inside it. If
// that fails, the whole path is tried below the same child before its next sibling, so one wrong
// "Bar" does not end the search. An inactive child hides its whole branch from Search::Active.
Node* Node::Find(std::string_view path, Search search) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (search == Search::Active && !child->activeSelf) continue;
        if (child->name == path.substr(0, slash)) {
            if (slash == path.npos) return child.get();
            if (Node* found = child->Find(path.substr(slash + 1), search)) return found;
        }
        if (Node* found = child->Find(path, search)) return found;
    }
    return nullptr;
}

Node& Node::operator[](std::string_view path) const {
    if (Node* found = Find(path)) return *found;
    throw std::out_of_range(fmt::format("no node '{}' inside '{}'", path, Path()));
}

void Node::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) Lifecycle::Refresh(*this);
}

void Node::Adopt(Component* component, const Detail::CopyOps* ops) {
    // Takes ownership first, so that the throw below frees the component.
    std::unique_ptr<Component> owned(component);
    if (destroying) throw std::logic_error("added a component to the destroyed node '" + name + "'");
    component->node = this;
    component->copyOps = ops;
    components.push_back(std::move(owned));
    // Comes last because the component may wake here, and by then it must know its node and be in
    // the list.
    Lifecycle::Refresh(*component);
}

// The pointer is already a T* when the caster turns it into void*, so the templates may cast it
// straight back.
void* Node::FindComponent(Caster cast) const {
    for (const auto& component : components)
        if (void* found = cast(component.get())) return found;
    return nullptr;
}

void* Node::RequireComponent(Caster cast, const std::type_info& type) const {
    if (void* found = FindComponent(cast)) return found;
    throw std::out_of_range(fmt::format("no {} on '{}'", TypeName(type), Path()));
}

void* Node::FindAbove(Caster cast) const {
    if (void* found = FindComponent(cast)) return found;
    return parent ? parent->FindAbove(cast) : nullptr;
}

// With a list, gathers every match and returns null, which keeps the recursion going; without one,
// stops at the first match. The starting node's own activity is not tested.
void* Node::FindBelow(Caster cast, Search search, std::vector<void*>* all) const {
    for (const auto& component : components)
        if (void* found = cast(component.get())) {
            if (!all) return found;
            all->push_back(found);
        }
    for (const auto& child : children)
        if (search == Search::All || child->activeSelf)
            if (void* found = child->FindBelow(cast, search, all)) return found;
    return nullptr;
}

} // namespace Engine
