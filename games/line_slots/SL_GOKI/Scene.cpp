#include "Scene.h"

#include "TemplePopups.h"
#include "TempleSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"
#include "kit/line_slot/WinPopupGrowth.h"

namespace Platform::Games::SL_GOKI {
namespace {

SlotOptions Rules() {
    return {.Lines = 1,
            .hasPayLines = false,
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            .initialMatrix = {{0, 7, 3, 9, 2}, {6, 11, 8, 11, 5}, {4, 1, 12, 10, 3}},
            .payload = SpinPayload::Data,
            .spinSound = SpinSound::None,
            // Coming back before the first spin silences an effect that no spin plays.
            .winSoundOnReturn = WinSoundOnReturn::StopsOnFocus,
            .winSoundGuard = WinSoundGuard::FromFirstSpin,
            .startGap = 0.1f,
            .freeSpinStartGap = 0,
            .debitSeconds = 0.3f,
            // A spin refused for the balance leaves the spin button free.
            .refusalLock = 0,
            // Five looks at the stop button, 0.1 s apart; none under turbo.
            .hold = {.steps = 5, .step = 0.1f, .hurried = 0},
            .landsAfterPass = true,
            .tiers = {5, 10, 15},
            .pauseAfterWin = 1.2f,
            .pauseAfterLoss = 0.5f,
            // Auto spin's stop ends it without a click; stopped during a round it keeps its place, unusable, until
            // the round is over.
            .autoStopClicks = false,
            .autoStopWaitsForRound = true};
}

// Lacquer red and temple gold over jade shadows.
Theme Lacquer() {
    return FramedTheme({.accent = Rgb(0xffd25a),
                        .dark = Rgb(0x1c0707),
                        .rimTop = Rgb(0xffe9a0),
                        .rimBottom = Rgb(0xa8741a),
                        .roundTop = Rgb(0xd23a2a),
                        .roundBottom = Rgb(0x6e0f0f),
                        .titleBottom = Rgb(0xe0962a),
                        .caption = Rgb(0xffd9a0),
                        .panelRadius = 18,
                        .buttonRadius = 18,
                        .rimWidth = 4});
}

CabinetOptions TempleCabinet() {
    using enum Cue::Kind;
    return {.theme = Lacquer(),
            // The stone lantern, the koi and the incense burner stand at the backdrop's edges, and the free spins' koi
            // and stone lantern at theirs, with two more koi.
            .bareBackdrop = "bare-backdrop",
            .otherBackdrops = {{"backdrop-free", "bare-backdrop-free"}},
            // A record without a namespace hands over an empty one, which keeps the one in use.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .recordLacksNameSpaceAsEmpty = true,
                        .initId = "InitData",
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::DropLink,
                        .heartbeat = {.warnAtMiss = 3, .lostAtMiss = 10},
                        // Each stay away runs a check of its own, which closes the link and shows the popup again.
                        .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                        // The hand-off is logged, and each socket state by its value; a pushed balance is not.
                        .log = {.balanceSync = "",
                                .expiredAsDisconnect = true,
                                .handOff = handOffLine,
                                .socketNamespace = "Namespace used :{0}",
                                .closed = "Socket Closed",
                                .socketStateTrue = "my state is True",
                                .socketStateFalse = "my state is False"}},
            // The first size, applied at once as the game starts, turns and fits the stage over the usual time too.
            .orientation = {.transitionDuration = 0.2f, .waitForRotation = 0.2f, .animatesFirstLayout = true},
            .cues = {{"bigwin", {"big-win"}, Cut, "wl"},
                     {"lose", {"lose"}, Cut, "wl"},
                     {"baseWin", {"win"}, Cut, "wl"},
                     {"coin", {"coin"}, Cut, "wl"},
                     {"bull", {"fanfare"}, Cut, "wl"}},
            // Which popups take the others' place is the temple's own (`TemplePopups`).
            .interface = {.conflicts = PopupConflicts::None,
                          // Each switch's knob slides 105 across.
                          .switchTravel = 105,
                          // What an opening puts away goes in silence: the opening clicks once for all.
                          .putAwayClicks = false,
                          // The host's focus message is taken without a log line.
                          .logsFocus = false,
                          .winPopup = {.countSeconds = 2,
                                       .closeSeconds = 2.8f,
                                       // It opens as a popup that closes the paytable first does, with a click.
                                       .openingClicks = true,
                                       // A tap leaves the timed close, which shuts a later popup open by then.
                                       .skipKeepsTimedClose = true,
                                       .shower = "fx/coin",
                                       .skipLog = {},
                                       .popsIn = false,
                                       .clock = TimeBase::Game,
                                       .cue = "bigwin"},
                          .make = InterfaceOf<TemplePopups>()}};
}

// The side panels keep clear of the edges of a 4:3 or square window, where the design's width is the window's.
constexpr float row = -452, side = 826;

TempleParts BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    ControlBar bar = ControlBar::BelowReels(Rgb(0x4a0d0d, 0.94f), Rgb(0x1c0505, 0.97f), Rgb(0xffd25a));
    bar.layout.lineBet = ControlLayout::Below(-795, {170, 108});
    bar.layout.autoSpin = ControlLayout::Below(-170, {92, 92});
    // Raised off the bar's bottom, which is the window's edge in a wide or a turned window.
    bar.layout.spin = {Anchor::Center, {0, -418}, {180, 180}};
    bar.layout.spinStyle = ButtonStyle::Main(Rgb(0xc8281e));
    Menu& menu = BuildControlBar(cabinet, bar);
    // The balance and the win stand on plates, so that they read clear of the temple's gilded rails behind them.
    for (const Ref<Label>& number : {cabinet.controls.Balance_text, cabinet.controls.TotalWin_text})
        PlateReadout(*number, ThemeOf(game).panel);

    TempleParts parts{.menu = menu};
    // The three prizes of the coin game, at the left of the reels.
    Node& prizes = Panel(game, "Jackpots", {.at = {-side, 60}, .size = {210, 520}});
    Title(prizes, "Title", {.at = {0, 210}, .size = {192, 60}, .text = "TEMPLE COINS", .fontSize = 33});
    const auto prize = [&](std::string name, float y, Color color) -> Ref<Label> {
        return Readout(prizes, name, {.at = {0, y}, .size = {200, 120}, .caption = name, .captionColor = color});
    };
    parts.Minor_JackPot_Text = prize("MINOR", 90, Rgb(0x7dd3ff));
    parts.Major_JackPot_Text = prize("MAJOR", -50, Rgb(0xff8a5c));
    parts.Grand_JackPot_Text = prize("GRAND", -190, Rgb(0xffd25a));

    // The combination on show, at the right of the reels.
    Node& emit = Panel(game, "SymbolsToEmit", {.at = {side, 60}, .size = {210, 520}});
    Title(emit, "Title", {.at = {0, 210}, .size = {192, 60}, .text = "COMBINATION", .fontSize = 33});
    for (int slot = 0; slot < 5; ++slot)
        parts.SymbolsToEmit_Assets_List.push_back(Picture(
            emit, fmt::format("Symbol{}", slot),
            {.at = slot < 3 ? Vec2{-68 + 68.f * slot, 120} : Vec2{-34 + 68.f * (slot - 3), 38}, .size = {66, 66}}));
    parts.SymbolsWinning_Text =
        Text(emit, "Payout",
             {.at = {0, -70}, .size = {200, 60}, .fontSize = 48, .font = Font::Bold, .color = Rgb(0xffe08a)});
    parts.SymbolsToEmitSkipWinAnimation_Button =
        TextButton(emit, "SkipCombinations", {.at = {0, -175}, .size = {180, 70}, .text = "SKIP", .fontSize = 30});
    parts.SymbolsToEmitAnimPanel = emit;

    // The run's spins, over the title.
    Node& run = Panel(game, "FreeSpinPanel", {.at = {0, 462}, .size = {700, 128}});
    parts.LeftSpinsText = Readout(run, "LeftSpins", {.at = {-170, 0}, .size = {300, 110}, .caption = "SPINS LEFT"});
    parts.TotalSpinsText = Readout(run, "TotalSpins", {.at = {170, 0}, .size = {300, 110}, .caption = "FREE SPINS"});
    parts.FreeSpinPanel = run;

    // The glow of each golden reel, over its column.
    Reels& reels = *cabinet.reels;
    for (int reel = 0; reel < 5; ++reel) {
        const Vec2 centre = reels.CentreOf({1, reel});
        parts.Reels.push_back(Picture(reels.GetNode(), fmt::format("Golden{}", reel),
                                      {.at = centre,
                                       .size = {250, 690},
                                       .sprite = "golden-reel",
                                       .fit = Fit::Stretch,
                                       .blend = Blend::Additive})
                                  .GetNode());
    }

    // The line bet steps the same bets as the total, and stays free while the reels turn.
    const auto disc = [&](std::string name, float x, const char* icon) -> Ref<Button> {
        return RoundButton(game, std::move(name), {.at = {x, row}, .size = {60, 60}, .icon = icon});
    };
    parts.LineBetMinus_Button = disc("LineBetMinus", -895, "minus");
    parts.LineBetPlus_Button = disc("LineBetPlus", -695, "plus");
    return parts;
}

// The paying symbols; the dragon, the lantern, the pot and the golden reels; then the dragons' options and the prizes.
void BuildPaytable(Cabinet& cabinet, TempleParts& parts) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.showsAmounts = false;
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 3, .wraps = true});
    paytable.AddPays(pages.Page(0), 0, pot, {.cell = {300, 190}, .columns = 5, .spacing = {16, 24}});
    const Vec2 special{1400, 150};
    Node& specials = paytable.AddSpecials(pages.Page(1), {.cell = special, .columns = 1, .spacing = {20, 20}},
                                          {{"WILD", wild}, {"FREESPIN", lantern}, {"POT", pot}});
    paytable.AddSpecial(specials, "SCATTER", SpriteOrName("golden-icon"), special);

    Node& dragons = pages.Page(2);
    Title(dragons, "Title",
          {.at = {0, 330}, .size = {1200, 70}, .text = "THE DRAGONS OF THE FREE SPINS", .fontSize = 48});
    for (int index = 0; index < optionCount; ++index) {
        const Vec2 at{-500 + 500.f * (index % 3), 170 - 190.f * (index / 3)};
        Picture(dragons, fmt::format("Dragon{}", index),
                {.at = at - Vec2{150, 0}, .size = {130, 130}, .sprite = fmt::format("wild/{}", index)});
        parts.WildMultiplierTexts.push_back(
            Text(dragons, fmt::format("Option{}", index),
                 {.at = at + Vec2{80, 0}, .size = {300, 130}, .fontSize = 34, .align = Align::Left}));
    }
    Title(dragons, "Prizes", {.at = {0, -190}, .size = {1200, 60}, .text = "TEMPLE COINS", .fontSize = 44});
    const auto prize = [&](std::string name, float x) -> Ref<Label> {
        Text(dragons, name + "Caption",
             {.at = {x, -260},
              .size = {400, 50},
              .text = name,
              .fontSize = 36,
              .font = Font::Bold,
              .color = Rgb(0xffd25a)});
        return Text(dragons, name + "Win_Text", {.at = {x, -315}, .size = {400, 50}, .fontSize = 34});
    };
    parts.MinorWin_Text = prize("MINOR", -450);
    parts.MajorWin_Text = prize("MAJOR", 0);
    parts.GrandWin_Text = prize("GRAND", 450);
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = TempleCabinet();
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    // The switches' knobs slide across in a tenth of a second, easing out.
    for (const Ref<Toggle>& each : cabinet.ui->SettingsPopup_Object->GetAllInChildren<Toggle>(Search::All))
        each->slide = Toggle::Slide{.seconds = 0.1f, .ease = Ease::OutQuad};
    // The tier's card bounces in over 2.3 s: up past its size, down to half, up again and to rest.
    GrowAsItOpens(*cabinet.ui->winPopup, {.cardFrom = 0.2f,
                                          .card = {{1.2f, 0.5f, Ease::OutCirc},
                                                   {0.5f, 0.6f, Ease::InCirc},
                                                   {1.2f, 0.8f, Ease::OutCirc},
                                                   {1, 0.4f, Ease::OutCirc}}});
    cabinet.reels = Reels::Build(*cabinet.game, {.randomSymbols = lantern + 1,
                                                 .symbols = {.speedOf = [](int id) { return id == wild ? 8 : 10; }},
                                                 .motion = {.loopSeconds = 0.3f,
                                                            .landingCells = 1,
                                                            .landingSeconds = 0.5f,
                                                            .landingEase = Ease::OutBack,
                                                            .landingStrength = 2}});
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels);
    AddTitle(*cabinet.game, {0, 464}, {700, 130});
    TempleParts parts = BuildHud(cabinet);
    BuildPaytable(cabinet, parts);
    root.Add<TempleSlot>(cabinet, Rules(), std::move(parts));
    // A button that takes input swells well under the pointer, without overshooting.
    cabinet.AnimateButtons({.hovered = 1.2f, .hoversOnlyWhenInteractable = true, .hoverEase = Ease::OutQuad});
}

} // namespace Platform::Games::SL_GOKI
