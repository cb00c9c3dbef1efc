#include "Scene.h"

#include "BoardBonus.h"
#include "FreeSpinPresenter.h"
#include "engine/anim/RigGraphic.h"
#include "kit/presenter_slot/PopupPulseGroup.h"
#include "kit/presenter_slot/Scene.h"
#include "kit/slot_client/TieredWinPopup.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_ZOWI {
namespace {

/// Free spins play by themselves: the spin button stands inert through them, where the stop button would stand.
class Interface final : public Slot::UIManager {
public:
    using UIManager::UIManager;

protected:
    Slot::ControlState ShownControls() const override {
        const Slot::ControlState controls = UIManager::ShownControls();
        if (controls.shown != Slot::ControlState::Shown::Stop || !Game().runs.IsInFreeSpins()) return controls;
        return {Slot::ControlState::Shown::Spin, false, false};
    }
};

Slot::ClientOptions Options() {
    // Every control sounds the one button click: the spin and its stop, the bet steps, the popups and the autoplay
    // panel; only a bet step onto the highest bet sounds the max bet.
    Slot::ClientOptions options = Presenter::StandardClient({{"spin-button", {"click"}},
                                                             {"bet", {"click"}},
                                                             {"popup", {"click"}},
                                                             {"autoplay-open", {"click"}},
                                                             {"anticipation", {"tension"}, Cue::Kind::Loop},
                                                             {"scatter-trigger", {"scatter"}},
                                                             {"free-games", {"bonus", "open"}},
                                                             {"total-win", {"fanfare"}},
                                                             {"take", {"click"}},
                                                             {"dice", {"reveal", "click"}},
                                                             {"step", {"tick", "click"}},
                                                             {"coin-collect", {"coin", "reveal"}},
                                                             {"wheel", {"spin", "click"}},
                                                             {"transition", {"whoosh"}},
                                                             {"cat-car", {"whoosh"}},
                                                             // The big win's sound, once, on the win channel.
                                                             {"win-popup", {"big-win"}},
                                                             {"free-spins-music", {}, Cue::Kind::Music},
                                                             {"bonus-music", {}, Cue::Kind::Music}});
    // A result is known by its id in double quotes, in any letter case.
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    options.session.trimsNameSpace = false;
    options.session.rawIdFilter = false;
    options.session.quotedIdFilter = true;
    // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while away
    // starts the minute over.
    options.session.background.toldAtEveryCheck = true;
    options.session.background.repeatedLossRestarts = true;
    // The first layout, at the start, turns in over the transition as every later one does.
    options.orientation.animatesFirstLayout = true;
    // Free spins play by themselves: the spin button stands inert through them, and no stop shows.
    options.interface = Slot::InterfaceOf<Interface>();
    // In the pictures of the jackpot glyph sheet.
    options.ui.formatJackpot = [](const std::string& value) {
        return ToSpriteText(Presenter::JackpotAmount(value), Presenter::jackpotGlyphs);
    };
    // Free games' wins reach the balance readout as they end.
    options.ui.balanceWaits = Slot::BalanceWait::FreeSpins;
    // Each full-screen report, the platform's or the host's, is logged.
    options.ui.logsFullscreen = true;
    // The paytable's and the guide's scroll areas take the design's height of each layout.
    options.ui.pagesOfDesignHeight = true;
    // The system popups open silently and sound as they close.
    options.popups.openingSounds = false;
    return options;
}

Presenter::PaytableTexts RulesTexts() {
    // The nine symbols that pay on lines.
    return {.cards = {3, 4, 5, 6, 7, 8, 9, 10, 11},
            .heading = "PAYS IN LINE BETS",
            .atBet = false,
            .row = "{0}    {1}",
            // A multiplier stands in its shortest form, every decimal that it has.
            .numberFormat = "",
            .lines =
                "Twenty lines pay from the leftmost reel, each its multiple of the line bet. The total pay is twenty "
                "times the bet.",
            .features = {{"symbol/0", "<b>The paw is wild.</b> It stands in for every symbol but the golden cat and "
                                      "the map."},
                         {"symbol/1", "<b>Free Spins.</b> Three, four or five golden cats give 7, 9 or 11 free spins."},
                         {"symbol/2", "<b>Board Bonus.</b> Three maps or more open the trail: roll the die three "
                                      "times, walk to coins, boosts, teleports and the prize wheel."}}};
}

/// While the lines of a manual spin come in turn, each has its pay line drawn across the reels.
void DrawPayLines(GameManager& game, Presenter::SlotView& reels) {
    Node& node = reels.GetNode().AddChild("PayLine");
    Polyline& stroke = node.Add<Polyline>(std::vector<Vec2>{}, 10, Assets::GetColor("accent"));
    stroke.glow = 8;
    node.SetActive(false);
    reels.onLinesShown.Add(
        &game, [&game, &reels, node = Ref(node), stroke = Ref(stroke)](const std::vector<WinLine>& lines) {
            const std::vector<std::vector<int>>& paylines = game.Config().paylines;
            const bool inTurn = lines.size() == 1 && lines[0].lineId >= 0 && lines[0].lineId < int(paylines.size());
            node->SetActive(inTurn);
            if (!inTurn) return;
            std::vector<Vec2> points;
            const std::vector<int>& rows = paylines[lines[0].lineId];
            for (int column = 0; column < int(rows.size()); ++column)
                points.push_back(reels.PositionOf(column, rows[column]));
            stroke->points = std::move(points);
            node->SetAsLastSibling();
        });
}

/// A cat leaps into the big-win popup, bobs while it stays and bows out as it closes: "Pop_Up" once, "Loop" until the
/// popup begins to close, then "End".
void AnimateWinPopupEntry(Slot::TieredWinPopup& popup, Node& celebrations) {
    Node* panel = celebrations.Find("WinTypePopup");
    const Rig rig = Assets::FindRig("win-popup");
    if (!panel || !rig.HasAnimation("Pop_Up")) return;
    RigGraphic& cat = Group(*panel, "Mascot", {.at = {0, 370}, .size = {260, 260}}).Add<RigGraphic>(rig);
    popup.onOpening.Add(&cat, [cat = Ref(cat)] {
        cat->ClearTracks();
        cat->SetToSetupPose();
        cat->Play("Pop_Up");
        cat->Queue("Loop", true);
        // Its first pose in this frame.
        cat->Advance(0);
    });
    popup.onClosing.Add(&cat, [cat = Ref(cat)] { cat->Play("End"); });
}

/// The big win's title and amount pop in one after the other, then breathe against each other while it stays.
void PulseWinPopup(Slot::TieredWinPopup& popup, Node& celebrations) {
    Node* panel = celebrations.Find("WinTypePopup");
    Node* title = panel ? panel->Find("big-win") : nullptr;
    Node* plate = panel ? panel->Find("Plate") : nullptr;
    if (!title || !plate) return;
    Presenter::PopupPulseGroup& pulse = panel->Add<Presenter::PopupPulseGroup>(std::vector<Presenter::PulseTarget>{
        {.target = *title}, {.target = *plate, .startDelay = 0.04f, .startAtMax = true}});
    popup.onOpening.Add(&pulse, [pulse = Ref(pulse)] { pulse->Play(); });
}

} // namespace

void BuildScene(Node& root) {
    const Presenter::Stage stage = Presenter::BuildStage(root, Options());
    const Slot::Client& client = stage.client;
    // Leaving shows the loading popup while the link closes, until the lobby takes over.
    client.popups->ShowLoadingOn(client.session->onClosing);
    Presenter::DrawJackpotsInGlyphs(client, "jackpot-digits");
    // The cats and the yarn stand at their backdrops' edges.
    EdgeScenery::OnStage(client.orientation->Stage());
    stage.freeBackdrop->GetNode().Add<EdgeScenery>(*stage.freeBackdrop, "backdrop-free", "bare-backdrop-free");
    StripOptions look = Presenter::StandardReelLook();
    // The grid darkens under the winning cells.
    look.wins.bystanders = Rgb(0x8c8c8c);
    // A symbol's single pass keeps its last frame or pose until its cell is lowered.
    look.wins.holdsPassEnd = true;
    SlotView& reels = Presenter::BuildReels<SlotView>(stage, look);
    // The lines come in turn at once, each with its pay line, and nothing marks the cells but their boxes; a line
    // off the third reel shows its amount on its own last cell.
    // A sticky paw's glow keeps within the reels, over the frame's top edge on the top row too.
    reels.clipsStickyWilds = true;
    // The anticipation plays on until the reels' own sound stops as the last reel lands.
    reels.anticipationRunsWithTheReels = true;
    reels.winLook.showsTotal = false;
    reels.winLook.marksSquares = false;
    reels.winLook.amountsOnLastCell = true;
    Node& shade =
        Panel(*client.board, "NoWinShade", {.size = look.size, .fill = Color::Black.WithAlpha(0.45f), .radius = 12});
    shade.SetActive(false);

    Slot::TieredWinPopup& popup =
        Slot::TieredWinPopup::Build(*client.celebrations, *client.audio,
                                    // One tier: any win of 20 stakes or more is a big win, however large.
                                    {.tiers = {{20, "big-win"}},
                                     // The whole win stays 2 s unless its skip button cuts it short.
                                     .countsUp = false,
                                     // As many decimals as it has, up to three, and its thousands grouped.
                                     .pattern = "#,##0.###",
                                     .digitSheet = "digits",
                                     .autoCloseDelay = 2,
                                     .rainsStars = true,
                                     .soundFadeOut = reels.winChannel.sfxFadeOutDuration,
                                     .fadeInDuration = 0.25f,
                                     .fadeOutDuration = 0.3f,
                                     .skipButton = true,
                                     // The cat's bow, when it is longer than the fade.
                                     .closingFor = [] { return Assets::FindRig("win-popup").Duration("End"); }});
    AnimateWinPopupEntry(popup, *client.celebrations);
    PulseWinPopup(popup, *client.celebrations);
    popup.onSkipped.Add(&popup, [sound = reels.sound] { sound->PlayPopupClose(); });
    // The reels' sound repeats until they stop; the anticipation's loop runs on from one held reel to the next, and no
    // bonus holds it back.
    reels.sound->reelSpinLoops = true;
    reels.sound->anticipationResumes = true;
    reels.sound->bonusHoldsAnticipation = false;
    GameManager& game = root.Add<GameManager>(client, reels, popup, Presenter::Paytable(*client.rules, RulesTexts()));
    FreeSpinPresenter& presenter = root.Add<FreeSpinPresenter>(client, reels);
    presenter.freeBackdrop = stage.freeBackdrop->GetNode();
    Presenter::PresentFreeGames(game, presenter);
    game.showFreeLook = [look = Ref(&presenter)] { look->SwitchLook(true); };
    game.noWinShade = shade;
    DrawPayLines(game, reels);
    game.bonus = root.Add<BoardBonus>(client, game, reels);
}

} // namespace Platform::Games::SL_ZOWI
