#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The copies of one control, one for each layout. Every write goes to all of them.
template <class T> class Twin {
public:
    T& Add(T& copy) {
        copies.emplace_back(copy);
        return copy;
    }
    auto begin() const { return copies.begin(); }
    auto end() const { return copies.end(); }

    void SetActive(bool active) const {
        for (const Ref<T>& copy : copies) {
            if constexpr (std::same_as<T, Node>) copy->SetActive(active);
            else copy->GetNode().SetActive(active);
        }
    }
    void SetText(std::string_view text) const {
        for (const Ref<T>& copy : copies) copy->SetText(text);
    }
    void SetInteractable(bool on) const {
        for (const Ref<T>& copy : copies) copy->SetInteractable(on);
    }
    void OnClick(const Owner& owner, const std::function<void()>& listener) const {
        for (const Ref<T>& copy : copies) copy->onClick.Add(owner, listener);
    }
    /// Whether the node is one of the copies or lies inside one; never for none.
    bool Contains(const Node* node) const {
        if (!node) return false;
        return std::ranges::any_of(copies, [node](const Ref<T>& copy) {
            if constexpr (std::same_as<T, Node>) return copy && node->IsInside(*copy);
            else return copy && node->IsInside(copy->GetNode());
        });
    }

private:
    std::vector<Ref<T>> copies;
};

} // namespace Kit
