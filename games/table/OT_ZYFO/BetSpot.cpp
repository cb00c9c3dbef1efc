/*
 * Shows one stake as a pile of chip nodes, with a list of values that mirrors them. Adding and
 * removing keep list and nodes together, but the order and the final spacing come only with
 * SortAndArrangeCoins.
 */
#include "BetSpot.h"

namespace Platform::Games::OT_ZYFO {

namespace {
constexpr float chipSize = 104;
}

BetSpot& BetSpot::Build(Node& parent, std::string name, Vec2 at, ChipSelector& rail, float spacing) {
    Node& node = Group(parent, std::move(name), {.at = at});
    return node.Add<BetSpot>(node, rail, spacing);
}

BetSpot::BetSpot(Node& node, ChipSelector& rail, float spacing)
    : label(node, "Amount", {0, -74}, {136, 40}), stack(Group(node, "Stack", {})), rail(rail), spacing(spacing) {}

std::vector<int> BetSpot::Values() const {
    std::vector<int> values;
    for (const Chip& chip : chips) values.push_back(chip.value);
    return values;
}

Tween BetSpot::Add(int value) {
    // Taken before the chip joins the list, so the first lands at 0 and the third at 4, until the
    // pile is arranged.
    const Vec2 rest{0, 2 * float(chips.size())};
    chips.push_back({value, rail->LiftChip(*stack, value, chipSize)});
    return Tweens::Move(*chips.back().node, rest, 0.2f);
}

void BetSpot::Put(int value) { chips.push_back({value, rail->MakeChip(*stack, value, chipSize)}); }

void BetSpot::Remove(int value) {
    const auto last = std::find_if(chips.rbegin(), chips.rend(), [&](const Chip& chip) { return chip.value == value; });
    if (last == chips.rend()) return;
    last->node->Destroy();
    // A reverse iterator's base is the element after it, so one step further gives the chip
    // itself.
    chips.erase(std::next(last).base());
}

void BetSpot::Clear() {
    stack->DestroyChildren();
    chips.clear();
    label.SetVisible(false);
}

void BetSpot::SortAndArrangeCoins() {
    std::ranges::sort(chips, std::greater(), &Chip::value);
    for (int index = 0; const Chip& chip : chips) {
        chip.node->SetPosition({0, float(index++) * spacing});
        // Going from the largest up, each chip becomes the last sibling, which keeps sibling order
        // equal to pile order.
        chip.node->SetAsLastSibling();
    }
}

void BetSpot::Lose(Vec2 to) {
    label.SetVisible(false);
    Tweens::MoveWorld(*stack, to, 0.3f).OnComplete([this] { stack->SetActive(false); });
}

void BetSpot::Restore() {
    // A flight still under way would otherwise hide the stack again when it ends.
    Tweens::Kill(*stack);
    stack->SetPosition({0, 0});
    stack->SetActive(true);
}

void BetSpot::ShowAmount(double amount) {
    label.Show(Money(amount));
    label.SetVisible(amount > 0);
}

} // namespace Platform::Games::OT_ZYFO
