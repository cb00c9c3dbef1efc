/*
 * Holds the shown suits as indices in the order of the places and redraws every place from that
 * list after each change, so the pictures never carry state of their own.
 */
#include "kit/card_gamble/SuitStrip.h"

namespace Kit::CardGamble {

SuitStrip::SuitStrip(std::vector<Ref<Image>> places, std::vector<std::string_view> suits, std::vector<Sprite> faces,
                     Order order, std::vector<int> shown)
    : places(std::move(places)), suits(std::move(suits)), faces(std::move(faces)), order(order),
      m_Sprite_Indices(std::move(shown)) {
    AssignUpperSprites();
}

int SuitStrip::IndexOf(std::string_view suit) const {
    // Only the argument is upper-cased, so a name in `suits` must itself be in upper case to be
    // found.
    const auto found = std::ranges::find(suits, ToUpper(suit));
    return found == suits.end() ? -1 : int(found - suits.begin());
}

void SuitStrip::PushIndex(int suit) {
    std::vector<int>& shown = m_Sprite_Indices;
    if (order == NewestFirst) shown.insert(shown.begin(), suit);
    else shown.push_back(suit);
    // One push drops at most one suit. With three places and the newest last, pushing 2 onto {0,
    // 1, 3} leaves {1, 3, 2}.
    if (shown.size() > places.size()) {
        if (order == NewestFirst) shown.pop_back();
        else shown.erase(shown.begin());
    }
    AssignUpperSprites();
}

void SuitStrip::AssignUpperSprites() {
    for (size_t place = 0; place < places.size(); ++place) {
        Image& image = *places[place];
        image.GetNode().SetActive(place < m_Sprite_Indices.size());
        if (place >= m_Sprite_Indices.size()) continue;
        const int suit = m_Sprite_Indices[place];
        image.SetSprite(suit >= 0 && suit < int(faces.size()) ? faces[size_t(suit)] : Sprite{});
    }
}

} // namespace Kit::CardGamble
