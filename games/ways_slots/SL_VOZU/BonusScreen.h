#pragma once

#include "kit/slot_client/Client.h"

namespace Platform::Games::SL_VOZU {

using namespace Kit;

/// A hidden screen that covers the reels and the logo with the bonus backdrop, and leaves the controls on top.
inline Node& BuildBonusScreen(const Slot::Client& client, std::string name) {
    Node& screen = Panel(*client.board->Parent(), std::move(name),
                         {.anchor = Anchor::Fill, .fill = Color::Black, .blocksInput = true});
    screen.SetActive(false);
    screen.SetSiblingIndex(client.ui->hud.landscape->SiblingIndex());
    const auto backdrop = [&](LayoutKind layout, const char* sprite) {
        Image& picture = Picture(screen, "Background", {.anchor = Anchor::Fill, .sprite = sprite, .fit = Fit::Cover});
        client.layout->ShowIn(layout, picture.GetNode());
    };
    backdrop(LayoutKind::Landscape, "bonus-backdrop");
    backdrop(LayoutKind::Portrait, "bonus-backdrop-portrait");
    return screen;
}

/// A title in the logo's place. The picture is returned, and is free to be scaled.
inline Node& BuildBonusTitle(const Slot::Client& client, Node& screen, std::string name, const char* sprite) {
    Node& place = client.layout->Arrange(screen.AddChild("TitlePlace"), {.at = {0, 474}, .scale = 0.72f},
                                         {.at = {0, 770}, .scale = 1.1f});
    return Picture(place, std::move(name), {.size = {760, 140}, .sprite = sprite}).GetNode();
}

} // namespace Platform::Games::SL_VOZU
