#include "Game.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_CK2 {
namespace {

/// Its server may write its keys in another letter case than the records name them. A silent server is given up with
/// the disconnection popup alone: neither the misses nor the give-up are logged.
SessionOptions Link() {
    SessionOptions session = StandardSession();
    session.keys = JsonKeys::AnyCase;
    session.log.missedPong = "";
    session.log.gaveUp = "";
    // A hand-off text that reads as no record is dropped without a word.
    session.log.invalidAuth = "";
    return session;
}

CabinetOptions Options() {
    return {.session = Link(),
            .orientation = {.ignoresEmptyText = true,
                            .animatesFirstLayout = true,
                            .appliedLog = "[OrientationChange] Applied {0}x{1}, landscape {2}, match {3:.4f}"},
            .audio = {.effects = {"bigwin", "win", "dot", "respin", "spin", "bonus", "locked", "start", "yellow",
                                  "card", "cards", "bonusStart", "tryagain", "yellowbonus"}},
            .title = std::string(gameTitle),
            .rules = {{"THE LINE",
                       "Three reels turn on one line. Three of a kind pay their multiple of the bet; any three "
                       "kites pay too. A blank pays nothing.\n\nAfter every win the fourth slot flips its card to "
                       "the multiplier that the win was paid with."},
                      {"THE LOCK",
                       "When the brass lock closes on the third reel, the next spin starts by itself and turns the "
                       "first two reels again, without a stake."},
                      {"THE OFFERS",
                       "Three gold kites open up to five offers. Each turns its cards: TAKE OUT keeps the offer, TRY "
                       "AGAIN shows the next. The fifth offer is taken by itself.\n\nThe MAJOR, MINI and MINOR "
                       "jackpots pay their multiple of the bet."}}};
}

} // namespace

void BuildScene(Node& root) {
    const CabinetOptions options = Options();
    Cabinet cabinet = BuildCabinet(root, options);
    // The kite and the balloon stand at the backdrop's edges, below the boards of a window as wide as 1548x720; a
    // narrower one, where the boards would cover them, shows the rooftops without them.
    EdgeScenery::Build(*cabinet.backdrop, "bare-backdrop", 2.15f);
    // Each side's two pages share one card behind them, so that only the words and the emblem change as they
    // cross-fade.
    for (const Ref<Image>& first : {cabinet.lInfo1.front(), cabinet.RInfo1.front()}) {
        Node& page = first->GetNode();
        Node& card = Picture(*page.Parent(), page.Name() + "Card",
                             {.at = page.Position(), .size = page.Size(), .sprite = "info/card"})
                         .GetNode();
        card.SetSiblingIndex(page.SiblingIndex());
    }
    Node& machine = *cabinet.MainSlotParent;
    // The bonus board slides down over the heading into its place under it, and back up over it as the bonus ends,
    // so that the heading never stands printed over the board's jackpots and buttons.
    cabinet.BonusCenterText->GetNode().SetSiblingIndex(machine.SiblingIndex());
    Image& frame = Picture(machine, "Frame", {.at = {10, 0}, .size = {1260, 640}, .sprite = "frame"});
    frame.GetNode().SetAsFirstSibling();
    cabinet.Locked->SetPosition({140, 0});
    cabinet.Locked->SetAsLastSibling();

    UIManager& ui = cabinet.popups->Add<UIManager>(*cabinet.popups, cabinet, options);
    SlotController& slots = cabinet.root->Add<SlotController>(cabinet, ui);
    ui.slotManager = slots;
    ui.forthslot = slots.forthslot;
    ui.BgImg = cabinet.backdrop;

    Image& grid = Picture(*cabinet.reelArea, "Grid", {.at = {-140, 0}, .size = {860, 540}, .sprite = "grid"});
    ui.grids = grid.GetNode();
    grid.GetNode().SetActive(false);
    Image& intro = Picture(machine, "Intro", {.size = {1260, 640}, .sprite = "intro"});
    ui.IntroAnimations = ImageAnimation::On(intro, Frames::Named("intro"), true, true);
}

} // namespace Platform::Games::SL_CK2
