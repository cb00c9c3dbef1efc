/*
 * Plays a jackpot prize as a small reel: an overlay fades in over the winning cell, grows, rolls a
 * strip of badges to a stop on the prize's tier, shows the amount and flies back.
 * currentPermutation is the shuffled order of the tiers 0 to 3, and badge i shows the entry at
 * (currentCycleIndex + i) % 4; the number of steps in a roll depends on this rule. The overlay and
 * this order are shared by all calls, so sequences must run one at a time.
 */
#include "JackpotManager.h"

namespace Platform::Games::SL_DUMO {

namespace {
constexpr float BadgeHeight = 52;
constexpr int BadgeCount = 4;
} // namespace

JackpotManager::JackpotManager(Node& layer, SlotManager& slots) : slotManager(slots) {
    winBlur = Backdrop(layer, "JackpotBlur");
    winBlur->SetActive(false);
    Node& main = Group(layer, "JackpotSlot", {.size = {230, 200}});
    jackpotSlotMain = main;
    jackpotSlotMainCG = main.Add<CanvasGroup>();
    Picture(main, "Base", {.size = {230, 200}, .sprite = "jackpot-slot"});
    secondaryLayer = Picture(main, "Cover", {.size = {230, 200}, .sprite = "symbol/16"}).GetNode();
    Node& window = Panel(
        main, "Window",
        {.at = {0, 16}, .size = {190, 3 * BadgeHeight}, .fill = Gradient(Rgb(0x1c0d06)), .radius = 10, .clips = true});
    // The strip is four badges tall, 208, and the clipping window three, 156. Badge 0 is at the
    // top with y 78, and the others follow at 26, -26 and -78.
    Node& strip = Group(window, "Strip", {.size = {190, BadgeCount * BadgeHeight}});
    slotParent = strip;
    for (int badge = 0; badge < BadgeCount; ++badge) {
        Image& image = Picture(strip, fmt::format("Badge{}", badge),
                               {.at = {0, (1.5f - badge) * BadgeHeight}, .size = {182, BadgeHeight - 6}});
        Picture(image.GetNode(), "Caption", {.size = {150, 30}});
        jackpotImages.emplace_back(image);
    }
    resultText = Title(main, "Prize", {.at = {0, -76}, .size = {220, 44}, .fontSize = 40});
    shineObject = Picture(main, "Shine",
                          {.size = {320, 320}, .sprite = "fx/rays", .color = Rgb(0xffd34d), .blend = Blend::Additive})
                      .GetNode();
    shineObject->SetAsFirstSibling();
    main.SetActive(false);
    shineObject->SetActive(false);
}

int JackpotManager::getPrizeIndex(std::string_view prizeType, int defaultIndex) {
    if (prizeType.empty()) return defaultIndex;
    const std::string lower = ToLower(prizeType);
    // The match ignores case and accepts any part of the text, so "GRAND_PRIZE" gives 3. An empty
    // or unknown type falls back to the caller's index.
    if (lower.find("mini") != std::string::npos) return 0;
    if (lower.find("minor") != std::string::npos) return 1;
    if (lower.find("major") != std::string::npos) return 2;
    if (lower.find("grand") != std::string::npos) return 3;
    return defaultIndex;
}

void JackpotManager::SetJackpotItemSprite(Image& image, int prizeIndex) {
    if (prizeIndex < 0 || prizeIndex >= BadgeCount) return;
    image.SetSprite(fmt::format("badge/{}", prizeIndex));
    if (image.GetNode().ChildCount() > 0)
        if (Image* caption = image.GetNode().Child(0).Get<Image>()) {
            caption->SetSprite(fmt::format("badge-caption/{}", prizeIndex));
            caption->GetNode().SetActive(true);
        }
}

void JackpotManager::ShiftJackpotImagesDownCyclic() {
    // Runs from the last badge to the first, so each one is read before it is overwritten.
    for (int index = int(jackpotImages.size()) - 1; index >= 1; --index) {
        Image& to = *jackpotImages[index];
        const Image& from = *jackpotImages[index - 1];
        to.SetSprite(from.GetSprite());
        Image* toCaption = to.GetNode().Child(0).Get<Image>();
        const Image* fromCaption = from.GetNode().Child(0).Get<Image>();
        if (toCaption && fromCaption) {
            toCaption->SetSprite(fromCaption->GetSprite());
            toCaption->GetNode().SetActive(fromCaption->GetNode().IsActiveSelf());
        }
    }
    if (currentPermutation.empty()) return;
    const int count = int(currentPermutation.size());
    // Adding count keeps the index from going negative: 0 steps back to 3. With the order {2, 0,
    // 3, 1} and index 1 the badges show 0, 3, 1, 2, and after the shift 2, 0, 3, 1.
    currentCycleIndex = (currentCycleIndex - 1 + count) % count;
    SetJackpotItemSprite(*jackpotImages[0], currentPermutation[currentCycleIndex]);
}

void JackpotManager::CopyJackpotLayoutToCell(SlotSymbolView& view, const std::string& prizeText) {
    if (!view.jackpotObject) return;
    view.jackpotObject->SetActive(true);
    if (view.specialSymbolLayer) view.specialSymbolLayer->GetNode().SetActive(false);
    view.mainImage->SetEnabled(true);
    view.mainImage->SetAlpha(1);
    if (view.canvasGroup) view.canvasGroup->alpha = 1;
    if (view.jackpotStripParent && !jackpotImages.empty()) {
        view.jackpotStripParent->SetActive(true);
        // The cell's strip shows the three badges that stood in the window.
        const int children = std::min(view.jackpotStripParent->ChildCount(), int(jackpotImages.size()) - 1);
        // Badge 0 is left out: children 0 to 2 take badges 1 to 3, with the winning badge 2 in the
        // middle.
        for (int child = 0; child < children; ++child) {
            Node& badge = view.jackpotStripParent->Child(child);
            badge.SetActive(true);
            if (Image* image = badge.Get<Image>()) image->SetSprite(jackpotImages[child + 1]->GetSprite());
        }
    }
    if (view.jackpotResultText) {
        view.jackpotResultText->SetText(prizeText);
        view.jackpotResultText->GetNode().SetActive(true);
    }
}

Routine JackpotManager::PlayJackpotSequence(Ref<SlotSymbolView> view, std::string prizeType, int prizeTypeIndex,
                                            std::string prizeValue) {
    if (!view) {
        Log::Error("triggeringSymbolView is null!");
        co_return;
    }
    shineObject->SetActive(false);
    const int tier = getPrizeIndex(prizeType, prizeTypeIndex);
    // Kept for the flight back, which takes place even if the view is gone by then.
    const Vec2 cellPosition = view->GetNode().WorldPosition();
    Node& main = *jackpotSlotMain;
    main.SetWorldPosition(cellPosition);
    main.SetScale(1);
    jackpotSlotMainCG->alpha = 0;
    main.SetActive(true);
    winBlur->SetActive(false);
    resultText->SetText("");
    secondaryLayer->SetActive(true);
    slotParent->SetActive(false);
    view->FadeTo(0, 0.3f);
    co_await Fade(*jackpotSlotMainCG, 1, 0.3f);
    Move(main, {0, 0}, 1).SetEase(Ease::OutQuad);
    co_await Scale(main, 3.03f, 1).SetEase(Ease::OutBack);
    co_await Wait(0.5);

    currentPermutation = {0, 1, 2, 3};
    // Each place swaps with itself or a later one, so every tier stays in the order exactly once.
    for (int place = 0; place < 4; ++place)
        std::swap(currentPermutation[place], currentPermutation[Random::Range(place, 4)]);
    // The winner's place in the order. A tier that is not found gives the end position 4, which
    // the remainder turns into place 0.
    const int k = int(std::ranges::find(currentPermutation, tier) - currentPermutation.begin()) % 4;
    int start = 0;
    // The roll stops with the winner on badge 2, so a start that already shows it there is drawn
    // again.
    do start = Random::Range(0, 4);
    while ((start + 2) % 4 == k);
    currentCycleIndex = start;
    for (int index = 0; index < int(jackpotImages.size()); ++index) {
        SetJackpotItemSprite(*jackpotImages[index], currentPermutation[(index + start) % 4]);
        jackpotImages[index]->GetNode().SetActive(true);
    }
    secondaryLayer->SetActive(false);
    slotParent->SetActive(true);
    co_await Wait(0.5);

    Node& strip = *slotParent;
    const float rest = strip.Position().y;
    co_await MoveY(strip, rest + 20, 0.15f).SetEase(Ease::OutQuad);
    co_await MoveY(strip, rest, 0.08f).SetEase(Ease::InQuad);
    // Each step lowers currentCycleIndex by one, and this count ends it at k + 2 modulo 4, which
    // puts the winner on badge 2. With start 1 and k 2, Wrap turns -2 into 2 and the roll takes 17
    // steps; the index ends at 0, and badge 2 shows currentPermutation[2].
    const int steps = Wrap(start - k - 1, 4) + 12 + 3;
    for (int step = 0; step < steps; ++step) {
        strip.SetY(rest);
        co_await MoveY(strip, rest - BadgeHeight, 0.14f);
        // The strip jumps back and the sprites move on by one badge with no await between, so the
        // roll looks continuous.
        strip.SetY(rest);
        ShiftJackpotImagesDownCyclic();
    }
    co_await MoveY(strip, rest - 25, 0.2f).SetEase(Ease::OutQuad);
    co_await MoveY(strip, rest, 0.3f).SetEase(Ease::InOutQuad);

    winBlur->SetActive(true);
    main.SetAsLastSibling();
    resultText->SetText(prizeValue);
    shineObject->SetActive(true);
    co_await Wait(2);
    shineObject->SetActive(false);
    winBlur->SetActive(false);
    MoveWorld(main, cellPosition, 0.5f).SetEase(Ease::InOutQuad);
    co_await Scale(main, 1, 0.5f).SetEase(Ease::InQuad);
    // Checked again, since the cell may have gone during the awaits. It takes over the result
    // while the overlay still covers it, then fades in as the overlay fades out.
    if (view) {
        CopyJackpotLayoutToCell(*view, prizeValue);
        if (view->canvasGroup) {
            view->canvasGroup->alpha = 0;
            Fade(*view->canvasGroup, 1, 0.3f);
        }
    }
    co_await Fade(*jackpotSlotMainCG, 0, 0.3f);
    main.SetActive(false);
    resultText->SetText("");
}

} // namespace Platform::Games::SL_DUMO
