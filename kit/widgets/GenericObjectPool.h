#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Items that are made once and then switched on and off. `T` is a component; the items' nodes belong to `parent`.
template <class T> class GenericObjectPool {
public:
    /// Builds one item under the node that it is given.
    using Maker = std::function<T&(Node& parent)>;

    GenericObjectPool(Node& parent, Maker make) : ParentTransform(parent), make(std::move(make)) {}

    void InitializePool(int count) {
        for (int made = 0; made < count; ++made) Shelve(make(*ParentTransform));
    }

    /// The item that has rested longest, or a new one. The pool only grows.
    T& GetFromPool() {
        if (PoolQueue.empty()) InitializePool(1);
        T& item = *ItemsInUse.emplace_back(PoolQueue.front());
        PoolQueue.erase(PoolQueue.begin());
        item.GetNode().SetActive(true);
        return item;
    }

    void ReturnToPool(T& item) {
        if (std::erase(ItemsInUse, Ref<T>(item)) > 0) Shelve(item);
        else Log::Error("[GenericObjectPool] Trying to return an item that is not in use! {}", item.GetNode().Name());
    }

    void ReturnAllItemsToPool() {
        for (const Ref<T>& item : std::exchange(ItemsInUse, {})) Shelve(*item);
    }

    /// In the order in which they were handed out.
    const std::vector<Ref<T>>& InUse() const { return ItemsInUse; }

private:
    void Shelve(T& item) {
        Node& node = item.GetNode();
        node.SetActive(false);
        if (node.Parent() != ParentTransform.Get()) node.SetParent(*ParentTransform, Keep::Local);
        node.SetLocalPosition({0, 0});
        node.SetRotation(0);
        node.SetScale(1);
        PoolQueue.emplace_back(item);
    }

    Ref<Node> ParentTransform;
    Maker make;
    std::vector<Ref<T>> PoolQueue, ItemsInUse;
};

} // namespace Kit
