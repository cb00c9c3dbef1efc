/*
 * Runs the rounds of a line slot and the celebration laid over it for its largest wins. ReadInit
 * and ReadResult turn the server's messages into round state, which PresentResult and the free
 * games overrides then read, so a result has to be read before it is presented. BigWinAnimation is
 * used in two ways: Play shows it with sound and closes it by itself, while Show leaves it
 * standing until Hide. WriteRules builds the rules page from the configuration, with fixed text
 * where a figure is lacking.
 */
#include "GameManager.h"

#include "kit/classic_slot/Interface.h"
#include "kit/widgets/SpriteDigits.h"

#include "kit/slot_client/InfoPage.h"
#include <regex>

namespace Platform::Games::SL_YEBU {
namespace {

/// The symbols whose pays the paytable lists, in its order.
constexpr std::array ruleSymbols{3, 4, 6, 8, 9, 11, 12, 1};
// WriteRules finds each "count - xfigure" in this text by pattern and copies the rest unchanged,
// so a line written in another form would keep its fixed figure.
constexpr const char* ruleTemplate = "5 - x200\n4 - x50\n3 - x10";

} // namespace

BigWinAnimation& BigWinAnimation::Build(Node& layer, Interface& ui, GameAudio& audio) {
    Node& root = Group(layer, "BigWin");
    return root.Add<BigWinAnimation>(root, ui, audio);
}

BigWinAnimation::BigWinAnimation(Node& node, Interface& face, GameAudio& sounds) : ui(face), audio(sounds), root(node) {
    Panel(node, "Film", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.55f)});
    stars = Group(node, "Stars").Add<StarFountain>(StarOptions{.sprite = "coin", .size = 90, .turn = Ease::Linear});
    Image& picture = Picture(node, "bigWinObject", {.at = {0, 90}, .size = {900, 520}, .sprite = "big-win-title"});
    frames = picture.GetNode().Add<ImageAnimation>();
    amountText = Text(node, "Amount", {.at = {0, -250}, .size = {800, 150}, .text = "", .fontSize = 130});
    SpriteDigits(*amountText, "digits");
    node.SetActive(false);
}

Routine BigWinAnimation::Play(double amount) {
    int loops = 0;
    // The handler writes into this routine's local counter through a reference, so it has to be
    // removed before the routine ends.
    const Subscription counting = frames->onLoopComplete.Add(this, [&loops](int done) { loops = done; });
    audio->Play("big-win");
    Show(amount);
    co_await WaitUntil([&loops] { return loops >= 2; }, 8);
    frames->onLoopComplete.Remove(counting);
    audio->Stop("big-win");
    Hide();
}

// Neither plays a sound nor ends by itself: Play adds both, and any other caller has to call Hide.
// The amount is drawn with sprite digits, so its text is converted to the glyphs listed here.
void BigWinAnimation::Show(double amount) {
    playing = true;
    root->SetActive(true);
    ui->DimJackpots(true);
    amountText->SetText(ToSpriteText(FormatNumber(amount, "0.00"), "0123456789.,"));
    const Frames named = Frames::Named("big-win");
    // Only the pictures and the speed are taken from the named set; the component stays the same,
    // so handlers added to its onLoopComplete stay attached.
    frames->textureArray = named.textureArray;
    frames->AnimationSpeed = named.AnimationSpeed;
    frames->doLoopAnimation = true;
    frames->StartAnimation();
    stars->PlayStarBurst();
}

void BigWinAnimation::Hide() {
    // A second call, or one without a Show before it, changes nothing, so the jackpots are only
    // lit again by the celebration that dimmed them.
    if (!playing) return;
    frames->StopAnimation();
    stars->StopStarBurst();
    root->SetActive(false);
    ui->DimJackpots(false);
    playing = false;
}

GameManager::GameManager(const RoundParts& parts, SlotView& slotView, Slot::SymbolInfoCard& card,
                         FreeGamesPanels& freeGames, BigWinAnimation& celebration)
    : LineRound(parts,
                {.normalSpinDuration = 3.5f,
                 .turboSpinDuration = 2,
                 .quickSpinCycleDuration = slotView.GetQuickSpinRotationDuration(),
                 .readsMinimumEachFrame = false,
                 .hurriesOnQuickSpeed = false,
                 .quickLandingWait = 0.5f,
                 .autoPlayWinMinimum = 0,
                 .fallbackLines = 15,
                 // A stop press ends the least time at once.
                 .stopPressWait = 0,
                 // An answer that names no id is taken for the spin's.
                 .resultIds = {"ResultData", ""},
                 .freeGamesHoldBalance = true},
                slotView, freeGames),
      bigWin(celebration) {
    DescribeSymbols(card, {.scatter = "3 or more Scatter Symbols Activate Free Games",
                           .wild = "SUBSTITUTES FOR ALL SYMBOLS EXCEPT SCATTER",
                           .paysLongestFirst = true});
    parts.ui.OpenJackpotsOnPress();
}

GameManager::Setup GameManager::ReadInit(const Json& message) {
    return ReadLineInit(message, {.rowCount = 3, .symbolCount = 13, .paylineCount = 15, .initialFreeSpins = 10});
}

Outcome GameManager::ReadResult(const Json& message) {
    // Both reel views read five reels of three rows; any other grid cannot be shown.
    ReadLineResult(message, SlotView::rowCount, "a matrix of five reels of three rows");
    return current.outcome;
}

Routine GameManager::PresentResult() {
    // When Triggers() holds, the win is not treated as big whatever its size, and "win-normal"
    // stays silent too. The threshold is compared in stakes: at a stake of 2, 500 stakes are 1000.
    // Auto play and free spins both mark the show as unattended.
    co_await PresentLineWins({.big = !Triggers() && WinsStakes(*lastResult, bigWinMultiplierThreshold),
                              .show = {.isUnattended = autoPlay.IsAutoPlaying() || isInFreeSpins},
                              .celebrate = [this](double amount) { return bigWin->Play(amount); },
                              .onWin =
                                  [this] {
                                      if (!Triggers()) audio->Play("win-normal");
                                  }});
}

Routine GameManager::StartFreeSpins() {
    // Reads freeSpinData without a check, so this may only run for a result that carries an award.
    freeGames.CountNewFreeGames(current.freeSpinData->spinsAwarded);
    // Must be set before the announcement, since RunningWin() adds it to the free spins' total: a
    // trigger win of 40 and 25 won since make 65. A negative win counts as 0.
    freeGamesTriggerWin = std::max(current.outcome.winAmount, 0.0);
    co_await AnnounceFreeSpins(RunningWin(), false);
    ui->UpdateWinDisplay(RunningWin());
}

Routine GameManager::ContinueFreeSpinsAfterRetrigger(int spins) {
    co_await LineRound::ContinueFreeSpinsAfterRetrigger(spins);
    // Written again after the base routine, so that the display ends on the sum that includes the
    // triggering spin's win.
    ui->UpdateWinDisplay(RunningWin());
}

void GameManager::WriteRules(Node& page) const {
    // The symbols come first.
    const std::regex pay(R"((\d+) - x[0-9.]+)");
    // The index names the text node and the id selects the symbol, so reordering ruleSymbols
    // changes which symbol a given "ruleSymbol{}Text" describes.
    for (std::size_t index = 0; index < ruleSymbols.size(); ++index) {
        const int id = ruleSymbols[index];
        // Each "count - xfigure" takes the server's figure for that count; counts it lacks keep the text.
        const SymbolInfo* symbol = gameConfig.FindSymbol(id);
        std::string text;
        const std::string source = ruleTemplate;
        std::size_t last = 0;
        for (auto match = std::sregex_iterator(source.begin(), source.end(), pay); match != std::sregex_iterator();
             ++match) {
            text += source.substr(last, std::size_t(match->position()) - last);
            const int count = std::stoi((*match)[1].str());
            // Multipliers are stored from the longest run down: on five reels, a count of 5 reads
            // slot 0, 4 reads slot 1 and 3 reads slot 2. An unknown symbol, a negative slot or one
            // past the end falls back to the matched text.
            const int slot = gameConfig.reelCount - count;
            text += symbol && slot >= 0 && slot < int(symbol->multipliers.size())
                        ? fmt::format("{} - x{}", count, PlainAmount(symbol->multipliers[slot]))
                        : match->str();
            last = std::size_t(match->position() + match->length());
        }
        // Adds what follows the last match; without any match this is the whole template.
        text += source.substr(last);
        WritePaysRow(page, id, {150, 140}, fmt::format("ruleSymbol{}Text", index), text);
    }
    Slot::Heading(page, "FREE GAMES");
    Text(page, "Paragraph",
         {.anchor = Anchor::Across,
          .text = fmt::format("3 or more Scatter symbols anywhere award {} free games on the {} lines; they may be won "
                              "again while they play. A win of 500 times the total pay is celebrated.",
                              gameConfig.initialFreeSpins, gameConfig.paylineCount),
          .fontSize = 34,
          .wrap = true});
}

} // namespace Platform::Games::SL_YEBU
