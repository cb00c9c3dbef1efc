#include "HistoryManager.h"

namespace Platform::Games::OT_DRUMY {

void HistoryManager::BindToLayout(const ScreenLayout& layout) {
    historyCards = layout.historyCards;
    ShowCards(historyCards.size() - 1);
}

void HistoryManager::AddToHistory(double multiplier, int distanceFromCenter) {
    historyDataList.push_front({FormatMultiplierExact(multiplier, "x"), distanceFromCenter});
    if (historyDataList.size() > historyCards.size()) historyDataList.pop_back();
    ShowCards(historyCards.size());
    for (const Ref<Node>& card : historyCards) {
        const float place = card->Position().y;
        card->SetY(place + historyPitch);
        Tweens::MoveY(*card, place, 0.5f).SetEase(Ease::OutCubic);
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
        // Each place is a little paler than the one above it.
        Image& look = card.Require<Image>();
        look.shape = ShapeForDistance(historyDataList[place].distanceFromCenter);
        look.SetAlpha(1 - 0.1f * float(place));
    }
}

} // namespace Platform::Games::OT_DRUMY
