#pragma once

#include "kit/Kit.h"

namespace Kit {

namespace ChipFormatUtility {
/// 0.5, 25, 1K, 12.3K.
std::string Format(double value);
} // namespace ChipFormatUtility

/// One chip of the rail.
struct ChipButton {
    double value = 0;
    Sprite face;
    Ref<Button> button;
};

struct ChipRailOptions {
    enum class Arrows { None, StepSelection, Scroll };

    Place place = {.anchor = Anchor::Bottom};
    int visible = 6;
    float pitch = 116;
    float chipSize = 72;
    /// The scale of the chosen chip.
    float chipSizeFactor = 2;
    Arrows arrows = Arrows::None;
    /// Writes amounts with `ChipFormatUtility`, not in full.
    bool shortTexts = false;
    /// Logs "Selected Chip: " and the value of each chip tapped.
    bool logsSelection = true;
};

/// The rail on which a player chooses a chip, and the maker of the chips that lie on the table. The faces are the
/// bundle's "chip/0", "chip/1" and so on, used in turn.
class ChipSelector : public Component {
public:
    static ChipSelector& Build(Node& parent, const ChipRailOptions& options);
    ChipSelector(Node& rail, const ChipRailOptions& options);

    /// Chooses the chip at `first`, or the last when there are fewer.
    void SetChips(const std::vector<double>& values, int first);
    /// 0 on an empty rail.
    double GetSelectedChipValue() const { return chips.empty() ? 0 : chips.at(selected).value; }
    /// The nearest when no chip has that value; null on an empty rail.
    const ChipButton* GetChipByValue(double value) const;
    /// A chip for the table, which reads `value`.
    Node& MakeChip(Node& parent, double value, float size) const;
    /// The same, lying on its place in the rail, from where it can fly.
    Node& LiftChip(Node& parent, double value, float size) const;
    void SetInteractable(bool on) { group->interactable = on; }

    /// For sounds.
    Event<> onChipTapped, onArrowTapped;

private:
    void OnChipSelected(int index);
    void Step(int direction);
    void ScrollTo(int first);
    /// With `StepSelection`: shows the chosen chip.
    void ScrollToChip(int index);
    void LabelChip(Node& chip, double value) const;

    ChipRailOptions options;
    std::vector<ChipButton> chips;
    int selected = 0;
    /// The first chip in view.
    int currentIndex = 0;
    Ref<CanvasGroup> group;
    Ref<Node> content, glow;
    Ref<Button> leftButton, rightButton;
};

} // namespace Kit
