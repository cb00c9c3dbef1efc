/*
 * Fills the paytable's pages, clears popups away under more urgent ones, and announces free-spin
 * awards. Build creates the pages before the component that refers to them, then writes their
 * content. From construction on, each popup that opens is passed to PutAwayUnder, while
 * FreeSpinProcess updates the run's counts and then waits for the award popup.
 */
#include "UIManager.h"

namespace Platform::Games::SL_OKRU {

UIManager& UIManager::Build(const Cabinet& cabinet) {
    PaytablePages& pages = PaytablePages::Build(
        *cabinet.ui, *cabinet.audio, {.count = pageCount, .wraps = true, .counter = true, .counterFormat = "{} / {}"});
    UIManager& ui = cabinet.game->Add<UIManager>(*cabinet.ui, pages);
    ui.BuildPaytable();
    return ui;
}

UIManager::UIManager(LineSlot::UIManager& popups, PaytablePages& pages) : popups(popups), pages(pages) {
    popups.onOpened.Add(this, [this](const Ref<Node>& opened) { PutAwayUnder(opened); });
}

void UIManager::PutAwayUnder(const Ref<Node>& opened) const {
    LineSlot::UIManager& all = *popups;
    const bool isLinkTrouble = opened == all.DisconnectPopup_Object || opened == all.ReconnectPopup_Object;
    // Only the low-balance popup and the two link popups displace others; for the rest nothing is
    // put away.
    if (!isLinkTrouble && opened != all.LBPopup_Object) return;
    all.PutAway({all.PaytablePopup_Object, all.SettingsPopup_Object});
    if (!isLinkTrouble) return;
    all.PutAway({all.LBPopup_Object});
    all.freeSpinPopup->Hide();
}

// The gain has to be worked out before localfreespin is overwritten: with 3 spins left and an
// award of 10, the popup announces 7 and the run starts again at 10.
Routine UIManager::FreeSpinProcess(int count) {
    // Outside a run nothing is left, so the gain is the award itself.
    ExtraSpins = std::abs(localfreespin - count);
    FreeSpins = count;
    localfreespin = count;
    co_await popups->freeSpinPopup->Announce(ExtraSpins);
}

// The eight paying symbols, the three specials with the server's rules, and how a round is played.
void UIManager::BuildPaytable() const {
    Paytable& paytable = *popups->paytable;
    // The range stops before joker, which is 8, so ids 0 to 7 fill two rows of four.
    paytable.AddPays(pages->Page(0), 0, joker, {.cell = {360, 180}, .columns = 4, .spacing = {24, 40}});

    paytable.AddSpecials(pages->Page(1), {.cell = {1400, 190}, .columns = 1, .spacing = {0, 36}},
                         {{"FREESPIN", joker}, {"WILD", wild}, {"ORVELFREESPIN", orvel}});

    // The last page; a further one needs a higher pageCount as well.
    Node& rules = pages->Page(2);
    Title(rules, "Heading", {.at = {0, 300}, .size = {1200, 90}, .text = "HOW THE RALLY RUNS", .fontSize = 60});
    Text(rules, "Text",
         {.at = {0, 20},
          .size = {1400, 440},
          .text = "Every spin stakes all the pay lines at the chosen bet, and wins pay from the leftmost reel along a "
                  "line. Hold SPIN for two seconds to start auto spin, which runs round after round until STOP AUTO. "
                  "Free spins play one after another without a stake. An ORVEL award during free spins ends the run "
                  "and starts a new one of the spins it names. Malfunction voids all pays and plays.",
          .fontSize = 38,
          .wrap = true});
}

} // namespace Platform::Games::SL_OKRU
