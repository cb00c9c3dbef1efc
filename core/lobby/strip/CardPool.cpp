/*
 * Shows a long strip of games with a fixed set of nodes that are built once and reused. Follow
 * compares the slots with the visible window, and Free and Bind move them between parked and
 * shown. A slot's boundVirtualIndex is the only record of what it shows, and -1 marks it as free.
 */
#include "core/lobby/strip/CardPool.h"

#include "core/ui/look/Look.h"

namespace Platform::Core {
namespace {

constexpr float parkedX = -9999;
// Both corners are one point, so x counts from the content's left edge, as the layout's positions
// do: a 400 wide item at 20 is centred on x 220.
constexpr Anchor leftMiddle{.min = {0, 0.5f}, .max = {0, 0.5f}};
constexpr Place parked{.anchor = leftMiddle, .at = {parkedX, 0}, .size = GameTileItem::tallSize};

CardPool::Slot BuildTallCard(Node& content, int index) {
    GameTileItem& card = GameTileItem::Create(content, fmt::format("PooledGameCard_{}", index), parked);
    return {.node = card.GetNode(), .card = card};
}

CardPool::Slot BuildColumn(Node& content, int index) {
    Node& column = content.AddChild(fmt::format("PooledSmallPair_{}", index), parked);
    const Place top{.anchor = Anchor::Top, .size = GameTileItem::smallSize};
    const Place bottom{.anchor = Anchor::Bottom, .size = GameTileItem::smallSize};

    // Shares the lower card's place and is added before it, so it lies behind.
    Node& vacancy = column.AddChild("Vacancy", bottom);
    vacancy.Add<Image>(
        Shape{.radius = 28, .fill = Rgb(0x000000, 0.22f), .borderWidth = 2, .border = Rgb(0xffffff, 0.1f)});
    Tint(Icon(vacancy, "Emblem", {.size = {96, 96}, .icon = "sparkles"}), &Look::accent, 0.25f);
    return {.node = column,
            .card = GameTileItem::Create(column, fmt::format("TopCard_{}", index), top),
            .bottomCard = GameTileItem::Create(column, fmt::format("BottomCard_{}", index), bottom),
            .vacancy = vacancy};
}

void ShowGame(GameTileItem& card, const GameEntry& game) {
    card.SetData(game);
    card.SetVisibleInViewport(true);
}

} // namespace

CardPool::CardPool(Node& content, VirtualItemType type, int size) : type(type) {
    for (int i = 0; i < size; ++i) {
        slots.push_back(type == VirtualItemType::RegularGame ? BuildTallCard(content, i) : BuildColumn(content, i));
        // Besides parking the slot, this adds the CanvasGroup that Bind requires later.
        Free(slots.back());
    }
}

void CardPool::Follow(const StripLayout& layout, StripLayout::Window window) {
    // Leavers are freed first so that their slots can serve newcomers in the same call. When the
    // window goes from 0-5 to 2-7, end excluded, items 0 and 1 make room for 5 and 6.
    for (Slot& slot : slots)
        if (slot.boundVirtualIndex >= 0 && !window.Contains(slot.boundVirtualIndex)) Free(slot);
    const auto slotOf = [this](int index) { return std::ranges::find(slots, index, &Slot::boundVirtualIndex); };
    for (int index = window.first; index < window.end; ++index) {
        const VirtualScrollItem& item = layout.Items()[index];
        // An item that already has a slot is left alone, so scrolling does not set its data again.
        if (item.Type != type || slotOf(index) != slots.end()) continue;
        if (const auto free = slotOf(-1); free != slots.end()) Bind(*free, index, item);
    }
}

// Slots are matched by index alone. If other items take over the same indexes, Follow would leave
// the old games showing unless everything is freed first.
void CardPool::FreeAll() {
    for (Slot& slot : slots) Free(slot);
}

void CardPool::Bind(Slot& slot, int index, const VirtualScrollItem& item) {
    slot.boundVirtualIndex = index;
    slot.node->SetX(item.CenterX());
    slot.node->Require<CanvasGroup>().alpha = 1;
    ShowGame(*slot.card, item.GameData);
    // Tall cards have no lower card and no vacancy, so the rest is for columns.
    if (!slot.bottomCard) return;
    slot.vacancy->SetActive(!item.SecondaryGameData);
    slot.bottomCard->GetNode().SetActive(bool(item.SecondaryGameData));
    if (item.SecondaryGameData) ShowGame(*slot.bottomCard, item.SecondaryGameData);
}

void CardPool::Free(Slot& slot) {
    slot.boundVirtualIndex = -1;
    slot.node->SetX(parkedX);
    // It stays active, so that a tap on it is still carried out, but the renderer can pass over all of it.
    slot.node->GetOrAdd<CanvasGroup>().alpha = 0;
    slot.card->SetVisibleInViewport(false);
    if (!slot.bottomCard) return;
    slot.bottomCard->SetVisibleInViewport(false);
    slot.bottomCard->GetNode().SetActive(false);
}

void CardPool::CollectBound(std::vector<Ref<GameTileItem>>& tiles) const {
    for (const Slot& slot : slots) {
        if (slot.boundVirtualIndex < 0) continue;
        tiles.push_back(slot.card);
        // A column with one game still has its lower card, perhaps with an earlier game's data;
        // Bind has switched that node off, which is what is tested here. Tiles come in slot order,
        // not strip order.
        if (slot.bottomCard && slot.bottomCard->GetNode().IsActiveSelf()) tiles.push_back(slot.bottomCard);
    }
}

} // namespace Platform::Core
