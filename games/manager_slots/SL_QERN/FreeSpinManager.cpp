/*
 * Shows the free games from the pick of a card to the final total. The steps are coroutines that
 * the caller runs in order: the pick leaves its panel up, the entry swaps that panel for the beach
 * and the counter behind a wave, and the exit shows the total before it takes both away. The
 * chosen index outlives the pick, because the exit selects its panel picture by it. The total-win
 * popup stands on its own and can be played without any free games.
 */
#include "FreeSpinManager.h"

#include "kit/popups/Dialog.h"
#include "kit/slot_manager/SpriteAmounts.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_QERN {
namespace {

constexpr int cardCount = 3;
// Card 0 shows symbol 12, card 1 symbol 13 and card 2 symbol 14.
constexpr int firstScatterId = 12;
constexpr float cardSlideOffset = 1100;
constexpr float transitionSwapDelay = 0.7f;
constexpr float totalWinHoldDuration = 3.5f;
constexpr float popInDuration = 0.4f;

} // namespace

FreeSpinManager::FreeSpinManager(const Managed::Client& client)
    : client(client), freeGamesBackground(Managed::BuildBackground(*client.scenery, "FreeGamesBackground", "sunset",
                                                                   "bare-sunset", true)) {
    freeGamesBackground->SetActive(false);
    // The beach of the free games covers the sea life that swims by the reels in the base game.
    freeGamesBackground->SetAsLastSibling();
    BuildCounter(*client.board);
    BuildSelectPanel(*client.overlays);
    // Built after the pick panel, so that the wave is drawn over it while `PlayEnter` swaps the
    // scenes.
    transition = BuildFrames(*client.overlays, "Transition",
                             {.anchor = Anchor::Fill, .size = {0, 700}, .sprite = "wave", .fit = Fit::Stretch}, false);
    BuildTotalWinPopup(*client.overlays);
}

void FreeSpinManager::BuildSelectPanel(Node& layer) {
    selectPanel = Backdrop(layer, "SelectPanel");
    Managed::BuildBackground(*selectPanel, "Water", "deep", "bare-deep");
    Node& column = BuildColumn(*selectPanel);
    wonTitle = Picture(column, "WonTitle", {.at = {0, 200}, .size = {940, 470}, .sprite = "won-title"}).GetNode();
    pickTitle = Picture(column, "PickTitle", {.at = {0, 590}, .size = {800, 400}, .sprite = "pick-title"}).GetNode();
    for (int index = 0; index < cardCount; ++index) BuildCard(column, index);
    selectPanel->SetActive(false);
}

void FreeSpinManager::BuildCard(Node& column, int index) {
    const Color color = Assets::GetColor(fmt::format("option-{}", index));
    const ButtonStyle look{.shape = {.radius = 36,
                                     .fill = Gradient::Vertical(color, Darker(color, 0.7f)),
                                     .borderWidth = 7,
                                     .border = Gradient::Vertical(Rgb(0xfff3b0), Rgb(0xf5a81c)),
                                     .shadow = {Color::Black.WithAlpha(0.6f), 20}}};
    // Centres the middle card: the three stand at -346, 0 and 346, which leaves 22 between cards
    // 324 wide.
    const float x = float(index - 1) * 346;
    Button& button =
        TextButton(column, fmt::format("Card{}", index), {.at = {x, -70}, .size = {324, 760}, .style = look});
    button.onClick.Add(this, [this, index] {
        // Takes the flag down as it reads it, so only the first tap after the cards have settled
        // counts. Taps during the entry or after a choice change nothing.
        if (std::exchange(awaitingChoice, false)) chosenIndex = index;
    });

    Node& card = button.GetNode();
    const int scatter = firstScatterId + index;
    Node& picture =
        Picture(card, "Scatter", {.at = {0, -40}, .size = {260, 260}, .sprite = fmt::format("symbol/{}", scatter)})
            .GetNode();
    ImageAnimation& frames = picture.Add<ImageAnimation>();
    frames.SetSequence(fmt::format("win/{}", scatter));
    frames.StartonShow = true;
    Title(card, "Spins", {.at = {0, 150}, .size = {280, 56}, .text = "FREE GAMES", .fontSize = 44});
    Text(card, "Each", {.at = {0, -214}, .size = {280, 44}, .text = "EACH PAYS", .fontSize = 34, .font = Font::Bold});
    cards.push_back({card, Managed::AmountLabel(card, "SpinCount", {0, 264}, {260, 180}),
                     Managed::AmountLabel(card, "Multiplier", {0, -294}, {270, 104}), x});
}

void FreeSpinManager::BuildCounter(Node& board) {
    counterRoot = Panel(board, "FreeSpinCounter",
                        {.at = {0, -411},
                         .size = {560, 60},
                         .radius = Shape::round,
                         .border = Assets::GetColor("accent"),
                         .borderWidth = 5});
    Title(*counterRoot, "Caption", {.at = {-120, 0}, .size = {250, 52}, .text = "FREE GAMES", .fontSize = 38});
    remainingText = Managed::AmountLabel(*counterRoot, "Remaining", {76, 0}, {100, 56});
    Text(*counterRoot, "Of", {.at = {143, 0}, .size = {44, 44}, .text = "of", .font = Font::Bold});
    totalText = Managed::AmountLabel(*counterRoot, "Total", {210, 0}, {100, 56});
    counterRoot->SetActive(false);
}

void FreeSpinManager::BuildTotalWinPopup(Node& layer) {
    totalWinPopup = Backdrop(layer, "TotalWinPopup");
    // Lets `PlayTotalWin` fade the rays, panel and title as one.
    totalWinPopup->Add<CanvasGroup>();
    CelebrationRays(*totalWinPopup, {.at = {0, 100}, .size = 1500, .color = Rgb(0xffd76a, 0.55f)});
    totalWinPanelImage = Picture(*totalWinPopup, "Panel", {.size = {880, 520}, .sprite = "total-panel/0"});
    totalWinAmount = Managed::AmountLabel(totalWinPanelImage->GetNode(), "Amount", {0, -110}, {720, 200});
    totalWinTitle =
        Picture(*totalWinPopup, "Title", {.at = {0, 380}, .size = {900, 190}, .sprite = "total-title"}).GetNode();
    totalWinPopup->SetActive(false);
}

// Needs at least one option: without a card to tap, the wait for a choice would not end. The old
// choice is cleared first, or that wait would pass at once on a second run.
Routine FreeSpinManager::PlayPick(std::vector<FreeGameOption> options, double totalBet) {
    chosenIndex = -1;
    selectPanel->SetActive(true);
    wonTitle->SetScale(0);
    pickTitle->SetScale(0);
    const Tween entry = Tweens::Sequence(this)
                            .Append(Tweens::Scale(*wonTitle, 1, 0.4f).SetEase(Ease::OutBack))
                            .AppendInterval(0.6f)
                            .Append(Tweens::Scale(*wonTitle, 0.0f, 0.35f).SetEase(Ease::InBack))
                            .Append(Tweens::Scale(*pickTitle, 1, 0.4f).SetEase(Ease::OutBack));
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const Card& card = cards[index];
        // There are three cards at most. Those without an option are hidden, and options past the
        // third are not shown.
        card.node->SetActive(index < options.size());
        if (index >= options.size()) continue;
        card.spinCount->SetText(Managed::ToSpriteString(options[index].spins));
        // Shows money, not the bare factor: a multiplier of 5 at a total bet of 2 reads 10.
        card.multiplier->SetText(Managed::ToSpriteString(options[index].scatterValueMultiplier * totalBet));
        card.node->SetX(card.restX + cardSlideOffset);
        // The cards start at 1.6, 1.9 and 2.2 seconds, each from 1100 to the right of its place.
        // The titles take 1.75 seconds in all, so the first card sets off while the pick title is
        // still growing.
        entry.Insert(1.6f + 0.3f * float(index), Tweens::MoveX(*card.node, card.restX, 0.35f).SetEase(Ease::OutBack));
    }
    co_await entry;

    // Set only once the entry is over, so a card cannot be chosen while it still slides.
    awaitingChoice = true;
    co_await WaitUntil([this] { return chosenIndex >= 0; });
    co_await Tweens::PunchScale(*cards.at(chosenIndex).node, 0.1f, 0.3f, 1, 0);
}

Routine FreeSpinManager::PlayEnter(FreeGamesResult games) {
    PlayFrames(*transition);
    // The swap comes 0.7 seconds into the wave, not at its end, so that the wave hides the change.
    co_await Wait(transitionSwapDelay);
    selectPanel->SetActive(false);
    freeGamesBackground->SetActive(true);
    counterRoot->SetActive(true);
    UpdateCounter(games);
    co_await UntilFinished(*transition);
    transition->GetNode().SetActive(false);
}

void FreeSpinManager::UpdateCounter(const FreeGamesResult& games) {
    // Stands in when `spinsRemaining` is below 1: with 10 games in total and 4 completed, the
    // counter shows 6.
    const double unplayed = double(games.totalFreeGamesCount) - games.completedFreeGamesCount;
    remainingText->SetText(Managed::ToSpriteString(games.spinsRemaining >= 1 ? games.spinsRemaining : unplayed, "0"));
    totalText->SetText(Managed::ToSpriteString(games.totalSpins));
}

Routine FreeSpinManager::PlayExit(double totalWin) {
    // Without a pick the index is still -1, and the picture falls back to `total-panel/0`.
    co_await PlayTotalWin(totalWin, fmt::format("total-panel/{}", std::max(chosenIndex, 0)), true);
    co_await Wait(1);
    counterRoot->SetActive(false);
    freeGamesBackground->SetActive(false);
}

Routine FreeSpinManager::PlayTotalWin(double totalWin, std::string panelSprite, bool settle) {
    totalWinAmount->SetText(Managed::ToSpriteString(totalWin));
    totalWinPanelImage->SetSprite(panelSprite);
    // The fade at the end of the last showing left the group at 0, so it has to be made visible
    // again.
    totalWinPopup->Require<CanvasGroup>().alpha = 1;
    totalWinPopup->SetActive(true);
    client.audio->Play("totalWin");
    const std::array popIn{PopIn(*totalWinTitle, 1, popInDuration),
                           PopIn(totalWinPanelImage->GetNode(), 1, popInDuration)};

    // Cleared before the button appears, or the tap of an earlier popup would end this one at
    // once.
    taken = false;
    client.winPopup->ShowTakeButton([this] { taken = true; });
    // Goes on at the tap, or by itself after 3.5 + 0.4 = 3.9 seconds.
    co_await WaitUntil([this] { return taken; }, totalWinHoldDuration + popInDuration);
    client.winPopup->HideTakeButton();
    // An early tap may find the title and panel still growing; this ends both tweens before the
    // popup fades.
    for (const Tween& tween : popIn) tween.Kill(true);
    if (settle) {
        Managed::UIManager& ui = *client.ui;
        ui.UpdateWin(0, false);
        // The new balance is shown before it is stored. With 100 and a win of 25, the display is
        // sent 125 and the field then becomes 125; raising the field first would send 150.
        ui.UpdateBalance(ui.currentBalance + totalWin, true);
        ui.currentBalance += totalWin;
    }
    co_await Tweens::Fade(*totalWinPopup, 0, 0.4f);
    totalWinPopup->SetActive(false);
}

} // namespace Platform::Games::SL_QERN
