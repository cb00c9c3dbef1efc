/*
 * Picks chip pictures by value, plays a chip's pop, and lends chips out from a pool that grows on
 * demand. The pool keeps no list of chips in use: a chip's active flag is the whole record.
 * Showing a chip therefore both takes it and starts its pop, and hiding it frees it.
 */
#include "kit/andar_bahar/Chip.h"

#include "kit/andar_bahar/FormatHelper.h"

namespace Kit::AndarBahar {
namespace {

constexpr int initialCount = 20;

bool IsFree(const Ref<Chip>& chip) { return !chip->GetNode().IsActiveSelf(); }

} // namespace

LevelChips::LevelChips(std::string_view level, std::vector<double> chipValues) : values(std::move(chipValues)) {
    // An unknown level borrows the casual pictures but keeps its own values.
    if (!std::ranges::count(Live::Levels, level)) level = "casual";
    const auto setOf = [level](const char* set) { return Assets::GetSprites(fmt::format("chip/{}/{}", level, set)); };
    // In the order of ChipSet, whose value is the index in SpriteOf.
    sets = {setOf("player"), setOf("highlighted"), setOf("other")};
}

Sprite LevelChips::SpriteOf(ChipSet set, double amount) const {
    const std::vector<Sprite>& sprites = sets.at(std::size_t(set));
    // With values 10, 50 and 100, an amount of 50 gives picture 1; 75 is not found, gives index 3
    // and falls back to picture 0. Each set needs at least one picture, or at() throws.
    const auto index = std::size_t(std::ranges::find(values, amount) - values.begin());
    return sprites.at(index < values.size() && index < sprites.size() ? index : 0);
}

Chip& Chip::Build(Node& parent, std::string name, float size, float popFrom) {
    Node& node = parent.AddChild(std::move(name), {.size = Vec2(size)});
    node.SetActive(false);
    Chip& chip = node.Add<Chip>();
    chip.popFrom = popFrom;
    chip.chipImage = node.Add<Image>(Sprite(), Fit::Contain);
    chip.Chiptext = Line(node, "Value", {.size = {size * 0.64f, size * 0.5f}, .fontSize = size * 0.3f});
    chip.Chiptext->SetOutline({0.08f, Rgb(0, 0.55f)});
    return chip;
}

void Chip::SetData(const Sprite& sprite, double amount) {
    chipImage->SetSprite(sprite);
    Chiptext->SetText(FormatAmount(amount));
}

void Chip::OnEnable() {
    Node& node = GetNode();
    node.SetScale(popFrom);
    popTween = Tweens::Sequence(this)
                   .Append(Tweens::Scale(node, 1.15f, 0.15f).SetEase(Ease::OutBack))
                   .Append(Tweens::Scale(node, 1.0f, 0.08f).SetEase(Ease::InOutSine))
                   .OnComplete([this] {
                       // Taken out as it is used, so a later pop does not apply it again.
                       if (postPopSprite) ChangeSprite(std::exchange(postPopSprite, {}));
                   });
}

ChipPool::ChipPool(Node& parent, float pop) : poolParent(parent), popFrom(pop) { AddChips(initialCount); }

void ChipPool::AddChips(int count) {
    for (int made = 0; made < count; ++made) {
        pool.emplace_back(Chip::Build(*poolParent, "Chip", chipSize, popFrom));
        pool.back()->GetNode().Add<CanvasGroup>();
    }
}

Chip& ChipPool::GetChip() {
    // Topping up first guarantees that the search below finds a free chip. Chips already lent stay
    // valid, since the vector holds references to them.
    if (std::ranges::count_if(pool, IsFree) <= 4) AddChips(10);
    Chip& chip = **std::ranges::find_if(pool, IsFree);
    chip.GetNode().SetAsLastSibling();
    Show(chip, true);
    return chip;
}

void ChipPool::ReturnChip(Chip& chip) {
    Node& node = chip.GetNode();
    // Tweens stop first, or an old fade or move would go on working on a chip that is lent out
    // again.
    Tweens::Kill(node);
    node.SetActive(false);
    node.Require<CanvasGroup>().alpha = 1;
    node.SetParent(*poolParent, Keep::Local);
    chip.postPopSprite = {};
}

void ChipPool::FadeOutAndReturnChip(Chip& chip, std::function<void()> returned) {
    Tweens::Fade(chip.GetNode(), 0, 0.3f).OnComplete([this, &chip, returned = std::move(returned)] {
        // The chip goes back before the callback runs, so the callback may already draw from the
        // pool.
        ReturnChip(chip);
        if (returned) returned();
    });
}

} // namespace Kit::AndarBahar
