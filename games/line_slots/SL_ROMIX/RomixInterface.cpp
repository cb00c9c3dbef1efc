/*
 * Builds the game's own screens and runs its two win displays: a spin's win counting up, and the
 * total shown after the pinball bonus. Build creates the nodes and fills the references that the
 * other methods use, so it has to run first. InitialiseUI then stores the pays, and each SetBet
 * rewrites the plates and the paytable from them. Both win displays run as restartable routines.
 * They are tied together by bonusWinActive, which keeps a spin's win from starting under the bonus
 * total and which callers read to learn whether a sequence is still running.
 */
#include "RomixInterface.h"

#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_ROMIX {
namespace {

// Returns the panel and hands back through `digits` the glyph writer bound to its label; the
// caller needs both to attach the count-up.
Node& BuildSpinWin(Node& layer, SpriteDigits& digits) {
    // Over the title and its ticker, clear of every row of the reels and of the readouts at its sides; the title does
    // not show through it.
    Node& panel = Panel(layer, "SpinWin",
                        {.at = {0, 440},
                         .size = {600, 150},
                         .fill = Gradient::Vertical(Rgb(0x2a1670), Rgb(0x120a36)),
                         .radius = 40,
                         .border = Rgb(0xffe066),
                         .borderWidth = 4});
    digits = SpriteDigits(Title(panel, "Amount", {.size = {540, 116}, .fontSize = 100}), "digits");
    return panel;
}

/// A plate over the spin button: three of a symbol over what they pay at the bet.
Label& BuildTopPay(Node& content, std::string name, Vec2 at, int symbol, std::string caption) {
    Node& plate = Panel(content, std::move(name),
                        {.at = at,
                         .size = {300, 170},
                         .fill = Rgb(0x120a36, 0.82f),
                         .radius = 30,
                         .border = Rgb(0xff4fd8),
                         .borderWidth = 3});
    // The symbols stand at x -80, 0 and 80; being 76 wide, they leave gaps of 4 and reach 118 from
    // the middle, inside the plate's 150.
    for (int index = 0; index < 3; ++index)
        Picture(plate, fmt::format("Symbol{}", index),
                {.at = {-80 + index * 80.0f, 40}, .size = {76, 76}, .sprite = SymbolSprite(symbol)});
    Text(plate, "Caption", {.at = {0, -18}, .size = {280, 28}, .text = std::move(caption), .fontSize = 22});
    return Title(plate, "Amount", {.at = {0, -56}, .size = {270, 50}, .fontSize = 42});
}

/// How the board plays, beside a UFO and a marble of the chute.
void BuildBonusRules(Node& slide) {
    Node& card =
        Panel(slide, "PinballRules", {.at = {0, 10}, .size = {1420, 600}, .fill = Rgb(0x120a36, 0.7f), .radius = 30});
    Picture(card, "Pinballs", {.at = {-520, 170}, .size = {300, 100}, .sprite = "symbol/11"});
    // Centres at -620, -520 and -420 keep the row of balls centred over the other two pictures of
    // the column.
    for (int index = 0; index < 3; ++index)
        Picture(card, fmt::format("Ball{}", index),
                {.at = {-620 + index * 100.0f, 170}, .size = {96, 96}, .sprite = SymbolSprite(11)});
    Picture(card, "Ufo", {.at = {-520, -10}, .size = {200, 150}, .sprite = "ufo-lit"});
    Picture(card, "Marble", {.at = {-520, -190}, .size = {110, 110}, .sprite = "marble-lit"});
    // Each text shares its y with the picture it explains. At 1000 wide around x 150 it begins at
    // -350, just right of the last ball, which ends at -372.
    const auto line = [&card](std::string name, float y, std::string text) {
        Text(card, std::move(name),
             {.at = {150, y},
              .size = {1000, 120},
              .text = std::move(text),
              .fontSize = 34,
              .align = Align::Left,
              .wrap = true});
    };
    line("Trigger", 170, "Three pinballs on a line start the pinball bonus: the board comes down over the reels.");
    line("Ufos", -10,
         "Press START, then SHOOT: each shot lights a path to a UFO. A UFO pays its prize, the line bet times its "
         "multiplier; one marked +1 also brings another shot.");
    line("Chute", -190, "A shot into the chute lights the marbles on its way and pays the one it stops at.");
}

} // namespace

// The component lives on `content`, while the slides, the spin's win and the bonus total hang on
// other layers of the cabinet.
RomixInterface& RomixInterface::Build(Cabinet& cabinet, Node& content) {
    UIManager& ui = *cabinet.ui;
    RomixInterface& interface = content.Add<RomixInterface>(ui, *cabinet.audio);
    // Over the reels, under the title.
    interface.ticker = Ticker::Build(content, {.at = {0, 388}, .size = {560, 34}}, {.fill = Rgb(0x120a36, 0.8f)});
    interface.SevenSevenSevenPayoutText = BuildTopPay(content, "SevenSevenSevenPay", {720, 290}, 6, "THREE DOUBLE 7");
    interface.PinballPayoutText = BuildTopPay(content, "PinballPay", {720, 100}, 11, "PINBALL BONUS UP TO");

    // The three pages must match slideCount: the first two go to the paytable, whose texts follow
    // the bet, and the last holds the fixed rules of the bonus.
    PaytablePages& slides =
        PaytablePages::Build(ui, *cabinet.audio, {.count = slideCount, .wraps = true, .turnsClick = false});
    interface.paytable = PaytableTexts::Build(slides.Page(0), slides.Page(1));
    interface.paytable->BuildMachineChart(content);
    BuildBonusRules(slides.Page(2));

    SpriteDigits spinWinDigits;
    // Over the reels, the controls and the board, but under every popup: the paytable opened meanwhile covers it.
    Node& spinWin = BuildSpinWin(*cabinet.features, spinWinDigits);
    interface.spinWin =
        spinWin.Add<SpinWinCountUp>(spinWin, spinWinDigits, *cabinet.controls.TotalWin_text, *cabinet.audio);
    interface.BuildBonusWin(ui.Awards());
    return interface;
}

// Binds just the two services; the remaining references stay unset until Build assigns them.
RomixInterface::RomixInterface(UIManager& ui, GameAudio& audio) : ui(ui), audio(audio) {}

// Assembles the bonus total once and leaves it hidden; BonusWinRoutine later shows and hides this
// same panel, so nothing is built per win.
void RomixInterface::BuildBonusWin(Node& awards) {
    Node& panel = Group(awards, "BonusWinSequence");
    // The window dims under the total, but the controls around it take their presses.
    Backdrop(panel, "Shade", {.blocksInput = false});
    Node& box = Panel(panel, "Box", {.size = {900, 440}, .blocksInput = true});
    Picture(box, "Title", {.at = {0, 100}, .size = {640, 200}, .sprite = "total-title"});
    BonusWinAmountText =
        SpriteDigits(Title(box, "Amount", {.at = {0, -80}, .size = {800, 150}, .fontSize = 120}), "digits");
    // The coins start at y 300, which is 80 above the box's top edge at 220, and spread over its
    // full width of 900.
    BonusWinCoinFalling = box.AddChild("Coins", {.at = {0, 300}})
                              .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("coin")},
                                                              .rate = 10,
                                                              .life = 2.2f,
                                                              .area = {900, 0},
                                                              .direction = {260, 280},
                                                              .speed = {260, 420},
                                                              .size = {36, 60}});
    // Batches of coins thrown up from under the total, flipping as they fall away.
    coinFountain = TossFountain::Build(
        panel, "CoinFountain", {.spawnOrigin = {0, -300}, .aim = ThrowByRanges(), .sprite = "coin", .coinSize = 60});
    BonusWinSequencePanel = panel;
    panel.SetActive(false);
}

// Keeps the pays without writing any text, so a SetBet has to follow before the screens show them.
// A later call replaces both sets whole.
void RomixInterface::InitialiseUI(std::vector<PaySymbol> paySymbols, RomixFeatures initFeatures) {
    symbols = std::move(paySymbols);
    features = std::move(initFeatures);
}

// The pinball plate depends on the bet alone, but the double seven and the paytable also use the
// stored features, so call this again whenever either the bet or the features change.
void RomixInterface::SetBet(double totalBet) {
    PinballPayoutText->SetText(FormatNumber(PaytableTexts::PinballPayout(totalBet), "F2"));
    SevenSevenSevenPayoutText->SetText(FormatNumber(PaytableTexts::DoubleSevenPayout(totalBet, features), "F2"));
    paytable->SetBet(totalBet, symbols, features);
}

void RomixInterface::PlaySpinWin(double winAmount) {
    if (bonusWinActive) return;
    RestartRoutine(spinWinRoutine, spinWin->Play(winAmount));
}

void RomixInterface::PlayBonusWinSequence(double totalWin) {
    RestartRoutine(bonusWinRoutine, BonusWinRoutine(totalWin));
}

// Runs for 4.5 seconds in all: a delay of 1, a count of 1.5 and a hold of 2, with the panel
// visible for the last 3.5.
Routine RomixInterface::BonusWinRoutine(double totalWin) {
    // Set before the delay rather than with the panel, so that the sequence already counts as
    // active, and a spin's win is refused, during the second in which nothing shows yet.
    bonusWinActive = true;
    co_await Wait(bonusWinShowDelay);
    // Written while the panel is still hidden, so that the previous bonus's total is not seen
    // before the count begins.
    BonusWinAmountText.SetText(FormatNumber(0.0, "F2"));
    BonusWinSequencePanel->SetActive(true);
    ui->RaiseAwards();
    coinFountain->StartFountain();
    audio->Play("bigWin");
    audio->Play("countLoop");
    co_await Tweens::Number(&BonusWinAmountText.GetLabel(), 0, totalWin, bonusWinCountDuration, [this](double value) {
        // The count runs in single precision and is written as one, so that it ends on the board's total.
        BonusWinAmountText.SetText(FormatNumber(float(value), "F2"));
    });
    audio->Stop("countLoop");
    audio->Play("countStop");
    co_await Wait(bonusWinHoldDuration);
    coinFountain->ClearAll();
    BonusWinSequencePanel->SetActive(false);
    // Cleared last, so that anyone polling IsWinSequenceActive waits until the panel has gone.
    bonusWinActive = false;
}

// A stopped routine does not reach its own closing steps, so everything BonusWinRoutine may have
// left on is undone here: the count, the looping sound, the coins, the panel and the flag. Any
// step that routine gains which outlasts it needs its counterpart here. It does not check whether
// a win is running, as ClearWins calls it either way.
void RomixInterface::SkipWinSequences() {
    spinWinRoutine.Stop();
    bonusWinRoutine.Stop();
    spinWin->Skip();
    // The count is a tween keyed to the label, so it is ended by that key, after the routine
    // awaiting it has been stopped.
    Tweens::Kill(&BonusWinAmountText.GetLabel());
    audio->Stop("countLoop");
    coinFountain->ClearAll();
    BonusWinSequencePanel->SetActive(false);
    bonusWinActive = false;
}

} // namespace Platform::Games::SL_ROMIX
