/*
 * Declares the builder that makes the lobby's node tree in its constructor and then serves as a
 * set of handles to it. Each private builder makes one region and stores the nodes that others
 * need in the public fields, which are complete once the constructor returns.
 */
#pragma once

#include "core/lobby/header/JackpotTicker.h"
#include "core/lobby/header/LobbyHeader.h"
#include "core/lobby/news/FloatingNotifications.h"
#include "core/lobby/news/WhatsNewPrompt.h"
#include "core/lobby/strip/LobbySections.h"

namespace Platform::Core {

/// Builds the lobby's nodes, and names those that its components work.
class LobbyScreen {
public:
    explicit LobbyScreen(Node& content);

    LobbyHeader::Parts header;
    Ref<Graphic> jackpotLogo;
    JackpotTicker::Tiers jackpotTiers;
    LobbySections::Parts sections;
    std::vector<Ref<Flourish>> decorations;
    Ref<Flourish> announcementShine;
    Ref<FloatingNotificationBanner> banner;
    FloatingNotifications::Anchors anchors;
    WhatsNewPrompt::Parts whatsNew;
    /// Each with the name of the view that it opens.
    std::vector<std::pair<Ref<Button>, std::string_view>> panelButtons;
    std::vector<Ref<Button>> broadcastButtons;

private:
    static constexpr float topBarHeight = 140;
    // Room kept free below the top bar: the stage starts 140 + 32 = 172 from the top.
    static constexpr float jackpotOverhang = 32;
    static constexpr float bottomBarHeight = 170;
    // The strip starts here. The side bar takes 196 - 36 = 160 of it, from 24 to 184, which leaves
    // 12 before the strip.
    static constexpr float sideBarWidth = 196;

    void BuildTopBar(Node& content);
    void BuildPlayer(Node& bar);
    void BuildJackpot(Node& bar);
    void BuildSideBar(Node& stage);
    void BuildBottomBar(Node& content);
    void BuildCategories(Node& bar);
    void BuildStrip(Node& stage);
    void BuildBanner(Node& content);
    void BuildWhatsNewPrompt(Node& content);
    /// Returns the button's node.
    Node& Opens(Button& button, std::string_view viewName);
};

} // namespace Platform::Core
