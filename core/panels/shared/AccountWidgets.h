#pragma once

// Pieces of the panels that show the player's own account. Each looks after itself once it is built.

#include "core/panels/shared/PanelParts.h"

namespace Platform::Core {

/// "Mute" while the lobby's sound is on and "Unmute" while it is off, in one place. Clicks are logged under `logTag`.
void AddMuteButtons(Node& parent, const Place& place, std::string_view logTag);

/// Asks the player to confirm, then logs out.
Button& LogoutButton(Node& parent, const Place& place, std::string_view logTag);

/// "Back", opposite the close button of a modal panel's frame.
Button& BackButton(Node& frame);

/// The green tick on whatever is chosen.
Node& SelectedTick(Node& parent, const Place& place);

/// The count of unread what's-new entries, on the top right corner of `button`.
void AddWhatsNewBadge(Node& button);

/// An icon, which is returned, on a disc of the theme's light.
Image& IconDisc(Node& parent, std::string name, std::string icon, const Place& place);

} // namespace Platform::Core
