#include "Game.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_CK {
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
            .orientation = {.ignoresEmptyText = true, .animatesFirstLayout = true},
            .audio = {.hasSoundsGroup = false, .focus = FocusRule::FollowedBySound},
            .countUpSeconds = 1.5,
            .title = std::string(gameTitle),
            .rules = {{"THE LINE", "Three reels turn on one line. Three of a kind pay their multiple of the bet; three "
                                   "lanterns and red dragons mixed pay too. A blank pays nothing."},
                      {"THE LOCK",
                       "When the jade lock closes, the next spin starts by itself and turns the first two reels "
                       "again, without a stake."},
                      {"THE OFFERS",
                       "Three red dragons open up to five offers. Each lights its prizes at once: TAKE OUT keeps "
                       "the offer, TRY AGAIN shows the next. The fifth offer is taken by itself.\n\nEvery card shows "
                       "what it pays for the bet, and the MAJOR, MINI and MINOR jackpots light when an offer holds "
                       "them."}}};
}

} // namespace

void BuildScene(Node& root) {
    const CabinetOptions options = Options();
    Cabinet cabinet = BuildCabinet(root, options);
    // The bowl and the dumpling stand at the backdrop's edges, below the scrolls of a window as wide as 1548x720; a
    // narrower one, where the scrolls would cover them, shows the market without them.
    EdgeScenery::Build(*cabinet.backdrop, "bare-backdrop", 2.15f);
    Node& machine = *cabinet.MainSlotParent;
    // The bonus board slides down over the heading into its place under it, and back up over it as the bonus ends,
    // so that the heading never stands printed over the board's jackpots and buttons.
    cabinet.BonusCenterText->GetNode().SetSiblingIndex(machine.SiblingIndex());
    Image& frame = Picture(machine, "Frame", {.size = {1000, 640}, .sprite = "frame"});
    frame.GetNode().SetAsFirstSibling();
    // The lock hangs over the third reel.
    cabinet.Locked->SetPosition({290, 250});
    cabinet.Locked->SetScale(0.6f);
    cabinet.Locked->SetAsLastSibling();
    // The board grows in the bonus view: the frame goes that much further to keep it under the heading.
    cabinet.Bonusposition = cabinet.Slotposition - Vec2(0, Row::bonusBoardRise * bonusScale + 40);
    // Grown, the board keeps clear of the message line under it: its plate ends closer below the decision buttons.
    Node& plate = (*cabinet.bonusBoard)["Plate"];
    plate.SetSize({1240, 590});
    plate.SetY(25);
    cabinet.TakeOut->GetNode().SetY(-200);
    cabinet.Tryagain->GetNode().SetY(-200);
    // Grown, the board stands between the information scrolls: plate, cards and jackpots come a little closer in.
    plate.SetWidth(1140);
    for (const BonusTile& tile : cabinet.bonusTiles) {
        tile.node->SetX(tile.node->Position().x * 214 / 236);
        tile.node->SetScale(0.94f);
    }
    for (int index = 0; index < 3; index++)
        (*cabinet.bonusBoard)[fmt::format("Jackpot{}", index)].SetX(float(index - 1) * 376);
    // The scrolls are as wide as their rods.
    for (auto* scrolls : {&cabinet.lInfo1, &cabinet.lInfo2, &cabinet.RInfo1, &cabinet.RInfo2})
        for (const Ref<Image>& scroll : *scrolls) scroll->GetNode().SetWidth(260);

    UIManager& ui = cabinet.popups->Add<UIManager>(*cabinet.popups, cabinet, options);
    SlotController& slots = cabinet.root->Add<SlotController>(cabinet, ui);
    ui.slotManager = slots;
    slots.Symbol1 = Frames::Named("symbol-1").textureArray;
    slots.Symbol2 = Frames::Named("symbol-2").textureArray;
    slots.Symbol3 = Frames::Named("symbol-3").textureArray;
    slots.Symbol4 = Frames::Named("symbol-4").textureArray;
    slots.Symbol5 = Frames::Named("symbol-5").textureArray;

    Image& intro = Picture(machine, "Intro", {.size = {1000, 640}, .sprite = "intro"});
    ui.IntroAnimations = ImageAnimation::On(intro, Frames::Named("intro"), true, true);
}

} // namespace Platform::Games::SL_CK
