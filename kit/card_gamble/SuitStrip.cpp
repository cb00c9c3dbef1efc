#include "kit/card_gamble/SuitStrip.h"

namespace Kit::CardGamble {

SuitStrip::SuitStrip(std::vector<Ref<Image>> places, std::vector<std::string_view> suits, std::vector<Sprite> faces,
                     Order order, std::vector<int> shown)
    : places(std::move(places)), suits(std::move(suits)), faces(std::move(faces)), order(order),
      shown(std::move(shown)) {
    Show();
}

int SuitStrip::IndexOf(std::string_view suit) const {
    const auto found = std::ranges::find(suits, ToUpper(suit));
    return found == suits.end() ? -1 : int(found - suits.begin());
}

void SuitStrip::Push(int suit) {
    if (order == NewestFirst) shown.insert(shown.begin(), suit);
    else shown.push_back(suit);
    if (shown.size() > places.size()) {
        if (order == NewestFirst) shown.pop_back();
        else shown.erase(shown.begin());
    }
    Show();
}

void SuitStrip::Show() {
    for (size_t place = 0; place < places.size(); ++place) {
        Image& image = *places[place];
        image.GetNode().SetActive(place < shown.size());
        if (place >= shown.size()) continue;
        const int suit = shown[place];
        image.SetSprite(suit >= 0 && suit < int(faces.size()) ? faces[size_t(suit)] : Sprite{});
    }
}

} // namespace Kit::CardGamble
