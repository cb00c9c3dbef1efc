#include "core/ui/popups/SportbookView.h"

#include "core/ui/ViewRegistryTable.h"

namespace Platform::Core {

static const ViewEntry<SportbookView> entry{"SportbookView"};

void SportbookView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Sportsbook", .size = {1320, 800}});
    Tint(Picture(body, "Halo", {.at = {0, 110}, .size = {900, 460}, .sprite = "fx/glow", .fit = Fit::Stretch}),
         &Look::accent, 0.4f);
    Picture(body, "Football", {.at = {-270, 70}, .size = {200, 200}, .sprite = "look/sports"});
    Picture(body, "Basketball", {.at = {270, 70}, .size = {200, 200}, .sprite = "look/hoops"});
    Picture(body, "Trophy", {.at = {0, 120}, .size = {300, 300}, .sprite = "look/trophy"});
    Ui::Amount(body, "Headline", {.at = {0, -130}, .text = "COMING SOON", .fontSize = 92});
    Ui::Muted(body, "Message", {.at = {0, -232}, .text = "The sportsbook is still warming up.", .fontSize = 38});
}

} // namespace Platform::Core
