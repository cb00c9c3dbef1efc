#pragma once

#include "engine/scene/Node.h"

namespace Engine::Detail {

/// Makes the components' lifecycle calls. Any call may change the tree, so every walk goes over a snapshot and asks
/// again before each call.
class Lifecycle {
public:
    enum Tick { Fixed, Update, Late };

    /// Brings a subtree in line with its active flags, after one of them or its parent changed.
    static void Refresh(Node& node);
    static void Refresh(Component& component);
    static void Destroy(Node& node);
    static void Destroy(Component& component);
    /// Keeps something destroyed in memory until the frame ends.
    static void FreeLater(std::unique_ptr<Object> object);

    static void StartPending();
    static void Run(Tick tick);
    static void FreeDestroyed();

    static void SendFocus(bool focused);
    static void SendPause(bool paused);
    static void SendQuit();

    static inline std::uint64_t treeVersion = 1;

private:
    static void UpdateFlags(Node& node, std::vector<Component*>& affected);
    static void Wake(Component& component);
    static void Switch(Component& component);
    static void Notify(const std::vector<Component*>& doomed);
    static void Condemn(Node& node, std::vector<Node*>& nodes, std::vector<Component*>& components);
    template <class Call> static void Broadcast(Call call);
};

} // namespace Engine::Detail
