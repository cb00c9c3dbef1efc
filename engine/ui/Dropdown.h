#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

class Label;

/// One choice among texts. Its list opens over everything, in the theme of its node, as a node "DropdownList" with
/// buttons "Option0", "Option1"...; a choice, a press beside it or the back key closes it.
class Dropdown : public Control {
public:
    static constexpr bool copyable = true;

    explicit Dropdown(Ref<Label> caption) : caption(std::move(caption)) {}

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the chosen index as far as it exists, and does not notify.
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Empty when there are no options.
    std::string SelectedText() const { return options.empty() ? "" : options[std::size_t(value)]; }

    bool IsOpen() const { return bool(list); }
    void Open();
    void Close();

    Event<int> onValueChanged;
    Event<> onOpened;
    Ref<Label> caption;

private:
    void BuildList(Node& root);
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerClick(const PointerEvent&) override;

    std::vector<std::string> options;
    int value = 0;
    Ref<Node> list;
};

} // namespace Engine
