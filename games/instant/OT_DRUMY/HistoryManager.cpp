/*
 * Keeps the newest results in one list of texts and distances and draws them on whichever layout's
 * cards are bound. A new result goes to the front, ShowCards puts the cards at rest with their
 * texts, and AddToHistory then lifts them one pitch and slides them back down. Slides in progress
 * are tied together by a shared countdown and a binding number, so the last one to finish ends the
 * round.
 */
#include "HistoryManager.h"

namespace Platform::Games::OT_DRUMY {
namespace {

constexpr std::size_t shownAfterBinding = 4;

const char* LayoutName(bool horizontal) { return horizontal ? "HORIZONTAL" : "VERTICAL"; }

} // namespace

void HistoryManager::BindToLayout(const ScreenLayout& layout, bool isHorizontal) {
    Log::Info("[HistoryManager] BindToLayout called - isHorizontal: {0}", isHorizontal ? "True" : "False");
    isHorizontalLayout = isHorizontal;
    historyCards = layout.historyCards;
    Log::Info("[HistoryManager] {0} objects bound", isHorizontal ? "Horizontal" : "Vertical");
    Log::Info("[HistoryManager] Bound to {0} layout", LayoutName(isHorizontal));
    Log::Info("[HistoryManager] Stored {0} original positions", historyCards.size());
    // The slides of the cards left behind run on, but no longer count.
    ++binding;
    sliding = 0;
    ShowCards(shownAfterBinding);
    const std::size_t shown = std::min(shownAfterBinding, historyDataList.size());
    Log::Info("[HistoryManager] Rebuilt {0} visible cards", shown);
    Log::Info("[HistoryManager] Layout binding complete with {0} cards", shown);
}

void HistoryManager::AddToHistory(double multiplier, int distanceFromCenter) {
    historyDataList.push_front({FormatMultiplierExact(multiplier, "x"), distanceFromCenter});
    // The list holds at most one entry for each bound card, so the oldest drops out once the strip
    // is full.
    if (historyDataList.size() > historyCards.size()) historyDataList.pop_back();
    ShowCards(historyCards.size());
    // A full strip pushes a card into the fourth place, which keeps the look of the third until every card has come
    // to rest.
    constexpr std::size_t fourth = 3;
    const bool transition = historyDataList.size() == historyCards.size() && historyCards.size() > fourth;
    if (transition) SetLook(fourth, fourth - 1);
    Log::Info("[HistoryManager] Added to history: {0}, Layout: {1}", historyDataList.front().text,
              LayoutName(isHorizontalLayout));

    // Set after ShowCards has killed the earlier slides, so the count covers just the cards that
    // are about to move.
    sliding = int(std::min(historyDataList.size(), historyCards.size()));
    for (std::size_t place = 0; place < historyCards.size(); ++place) {
        Node& card = *historyCards[place];
        const float rest = card.Position().y;
        // The card starts where the place above it rests: the third card rests at -2 pitches and
        // starts at -1, where its text stood before.
        card.SetY(rest + historyPitch);
        if (!card.IsActiveSelf()) continue;
        Tweens::MoveY(card, rest, 0.5f).SetEase(Ease::OutCubic).OnComplete([this, transition, bound = binding] {
            if (bound != binding || --sliding > 0) return;
            if (transition) {
                SetLook(fourth, fourth);
                Log::Info("[HistoryManager] Restored position 4 sprite");
            }
            Log::Info("[HistoryManager] All animations complete!");
        });
    }
}

void HistoryManager::ShowCards(std::size_t count) const {
    for (std::size_t place = 0; place < historyCards.size(); ++place) {
        Node& card = *historyCards[place];
        Tweens::Kill(card);
        card.SetY(-historyPitch * float(place));
        card.SetActive(place < std::min(count, historyDataList.size()));
        if (!card.IsActiveSelf()) continue;
        card["Multiplier"].Require<Label>().SetText(historyDataList[place].text);
        SetLook(place, place);
    }
}

void HistoryManager::SetLook(std::size_t place, std::size_t lookOf) const {
    // Each place is a little paler than the one above it.
    Image& look = historyCards[place]->Require<Image>();
    // The shape follows the entry at this place, and only the paleness comes from `lookOf`: the
    // fourth card shows 0.8 with the third's look and 0.7 with its own.
    look.shape = ShapeForDistance(historyDataList[place].distanceFromCenter);
    look.SetAlpha(1 - 0.1f * float(lookOf));
}

} // namespace Platform::Games::OT_DRUMY
