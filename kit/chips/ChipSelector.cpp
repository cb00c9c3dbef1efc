/*
 * Builds a rail of chip buttons, keeps track of the chosen one and makes matching chips for the
 * table. A tap or a stepping arrow ends in `OnChipSelected`, which moves the enlargement and the
 * glow; a scrolling arrow moves only the view. `selected` and `currentIndex` are therefore
 * separate: the chosen chip may lie outside the view. Table chips borrow their face from the
 * rail's nearest value, so the rail should be filled before they are made.
 */
#include "kit/chips/ChipSelector.h"

namespace Kit {

std::string ChipFormatUtility::Format(double value) {
    // Thousands are the largest unit, so 1000000 reads "1000K".
    return value >= 1000 ? FormatNumber(value / 1000, "0.#") + "K" : FormatNumber(value, "0.##");
}

ChipSelector& ChipSelector::Build(Node& parent, const ChipRailOptions& options) {
    Place place = options.place;
    // The rail sizes itself, whatever size the given place carries: six chips at a pitch of 116
    // make 6 * 116 + 36 = 732.
    place.size = {float(options.visible) * options.pitch + 36, 170};
    Node& rail = Group(parent, "ChipRail", place);
    return rail.Add<ChipSelector>(rail, options);
}

ChipSelector::ChipSelector(Node& rail, const ChipRailOptions& chosen)
    : options(chosen), group(rail.Add<CanvasGroup>()) {
    Panel(rail, "Tray", {.size = {rail.Size().x + 8, 112}, .style = ButtonStyle::Glass().shape});
    content = Group(Panel(rail, "Viewport", {.anchor = Anchor::Fill, .fill = Color::Clear, .clips = true}), "Chips");
    // Without arrows both button references stay unset, so code that uses them must first check
    // `options.arrows`.
    if (options.arrows == ChipRailOptions::Arrows::None) return;

    const auto arrow = [&](std::string name, std::string icon, int direction) -> Button& {
        const Vec2 at{float(direction) * (rail.Size().x / 2 + 48), 0};
        Button& button = RoundButton(rail, std::move(name), {.at = at, .size = {68, 68}, .icon = std::move(icon)});
        button.onClick.Add(this, [this, direction] { Step(direction); });
        return button;
    };
    leftButton = arrow("Left", "chevron-left", -1);
    rightButton = arrow("Right", "chevron-right", 1);
}

void ChipSelector::SetChips(const std::vector<double>& values, int first) {
    content->DestroyChildren();
    chips.clear();
    if (values.empty()) return;

    const Vec2 size(options.chipSize);
    const Vec2 halo = size * options.chipSizeFactor * 1.6f;
    glow = Picture(*content, "Glow", {.size = halo, .sprite = "fx/glow", .color = Rgb(0xffd76a)}).GetNode();
    const std::vector<Sprite> faces = Assets::GetSprites("chip");
    const int count = int(values.size());
    // Centres the first chips in view while the strip rests at 0. With eight chips, six visible
    // and a pitch of 116, the middle is 2.5, so chip 0 lies at -290 and chip 5 at 290; chips 6 and
    // 7 lie beyond the view.
    const float middle = float(std::min(count, options.visible) - 1) / 2;
    for (int index = 0; index < count; ++index) {
        const Sprite& face = faces.at(index % faces.size());
        const Vec2 at{(float(index) - middle) * options.pitch, 0};
        Node& node =
            Picture(*content, "Chip" + FormatNumber(values[index]), {.at = at, .size = size, .sprite = face}).GetNode();
        LabelChip(node, values[index]);
        Button& button = node.Add<Button>();
        // `onChipTapped` is raised before the choice changes, so its listeners still read the
        // former chip's value.
        button.onClick.Add(this, [this, index] {
            onChipTapped.Raise();
            OnChipSelected(index);
            if (options.logsSelection) Log::Info("Selected Chip: {}", GetSelectedChipValue());
        });
        chips.push_back({values[index], face, button});
    }
    // `OnChipSelected` first shrinks the chip at `selected`; an index left from a longer rail
    // would make `at` throw.
    selected = 0;
    ScrollTo(0);
    OnChipSelected(std::min(first, count - 1));
}

void ChipSelector::OnChipSelected(int index) {
    // The old chip shrinks before the new one grows, so choosing the same chip again leaves it
    // enlarged.
    chips.at(selected).button->GetNode().SetScale(1);
    selected = index;
    Node& chip = chips.at(selected).button->GetNode();
    chip.SetScale(options.chipSizeFactor);
    glow->SetPosition(chip.Position());
    if (options.arrows != ChipRailOptions::Arrows::StepSelection) return;
    leftButton->SetInteractable(selected > 0);
    rightButton->SetInteractable(selected + 1 < int(chips.size()));
    ScrollToChip(selected);
}

void ChipSelector::Step(int direction) {
    onArrowTapped.Raise();
    if (chips.empty()) return;
    if (options.arrows == ChipRailOptions::Arrows::StepSelection)
        return OnChipSelected(std::clamp(selected + direction, 0, int(chips.size()) - 1));
    // At either end the clamp in `ScrollTo` leaves the index as it was, and nothing is logged.
    const int before = currentIndex;
    ScrollTo(currentIndex + direction);
    if (currentIndex != before) Log::Info("Snapped to chip index: {}", currentIndex);
}

void ChipSelector::ScrollTo(int first) {
    // With eight chips and six visible the first in view is 0 to 2. The inner maximum keeps the
    // upper bound from going below 0 when the chips are fewer than the places.
    currentIndex = std::clamp(first, 0, std::max(0, int(chips.size()) - options.visible));
    // A second tap within the 0.2 s slide would otherwise leave two tweens moving the same strip.
    Tweens::Kill(*content);
    Tweens::MoveX(*content, -float(currentIndex) * options.pitch, 0.2f).SetEase(Ease::OutCubic);
}

void ChipSelector::ScrollToChip(int index) {
    // The strip moves at once by the chip's own width for each chip before it, as far as it reaches; a strip whose
    // chips all fit stays.
    const float range = float(int(chips.size()) - options.visible) * options.pitch;
    if (range <= 0) return;
    Tweens::Kill(*content);
    // With eight chips, six visible, a pitch of 116 and a chip size of 72, the range is 232: chip
    // 2 puts the strip at -144, while chip 4 would ask for -288 and stops at -232.
    content->SetPosition({-std::min(options.chipSize * float(index), range), content->Position().y});
}

const ChipButton* ChipSelector::GetChipByValue(double value) const {
    if (chips.empty()) {
        Log::Error("GetChipByValue: no chip buttons assigned in ChipSelector!");
        return nullptr;
    }
    const auto distance = [value](const ChipButton& chip) { return std::abs(chip.value - value); };
    // On a tie the earlier chip wins: for 15 between 10 and 20 it is the 10.
    const ChipButton& nearest = *std::ranges::min_element(chips, {}, distance);
    if (distance(nearest) > 0.0001)
        Log::Warning("GetChipByValue: exact match not found for {0}, using closest {1}", value, nearest.value);
    return &nearest;
}

Node& ChipSelector::MakeChip(Node& parent, double value, float size) const {
    const ChipButton* model = GetChipByValue(value);
    // The model lends only its face; the label below carries the value asked for, even when the
    // rail has no such chip.
    const Sprite face = model ? model->face : Assets::GetSprite("chip/0");
    Node& chip = Picture(parent, "Chip", {.size = Vec2(size), .sprite = face}).GetNode();
    LabelChip(chip, value);
    return chip;
}

Node& ChipSelector::LiftChip(Node& parent, double value, float size) const {
    Node& chip = MakeChip(parent, value, size);
    // On an empty rail there is no place to start from, and the chip stays where `MakeChip` put
    // it.
    if (const ChipButton* model = GetChipByValue(value))
        chip.SetWorldPosition(model->button->GetNode().WorldPosition());
    return chip;
}

void ChipSelector::LabelChip(Node& chip, double value) const {
    // Box and text scale with the chip, so that one on the table reads like one in the rail: a
    // side of 72 gives a box of about 40 by 36 and text of about 24.
    const float side = chip.Size().x;
    Text(chip, "Value",
         {.size = {side * 0.56f, side * 0.5f},
          .text = options.shortTexts ? ChipFormatUtility::Format(value) : FormatNumber(value),
          .style = TextStyle{.font = Font::Bold, .size = side * 0.33f, .shadow = {Rgb(0, 0.6f)}, .minSize = 6}});
}

} // namespace Kit
