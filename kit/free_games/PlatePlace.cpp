/*
 * Lowers the upright place in a copy of the layout, so the caller's options stay as they were.
 */
#include "kit/free_games/PlatePlace.h"

namespace Kit {

Node& PlateInLogoPlace(const Slot::Client& client, const std::string& name, const Slot::LayoutOptions& layout) {
    Slot::LayoutOptions lowered = layout;
    lowered.portraitLogo.at.y -= PlateDrop;
    return Slot::InLogoPlace(client, name, lowered);
}

} // namespace Kit
