#include "BonusGame.h"

#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_PINWE {
namespace {

/// The ring's items, clockwise from the top, by prize; each prize shows twice.
constexpr std::array<int, 12> ringPrizes = {0, 3, 1, 4, 2, 5, 0, 4, 1, 5, 2, 3};
constexpr float ringRadius = 330;
/// Two fast laps, on until the answer has come, then a step each 0.5 s to the first item of its prize. A prize that
/// no item carries: after one whole turn the light stays where it is.
const RingRunOptions lightRun{.stepSeconds = 0.05, .laps = 2, .landingSeconds = 0.5, .clock = TimeBase::Real};

} // namespace

BonusGame& BonusGame::Build(const Cabinet& cabinet, UIManager& ui, Links links) {
    return cabinet.features->Add<BonusGame>(cabinet, ui, std::move(links));
}

BonusGame::BonusGame(const Cabinet& cabinet, UIManager& ui, Links links)
    : socketManager(cabinet.session), audioManager(*cabinet.audio), uIManager(ui), core(cabinet.ui),
      features(cabinet.features), links(std::move(links)) {
    BuildScreen();
}

void BonusGame::BuildScreen() {
    Node& screen = Group(*features, "LeverBonus");
    // Under the game's popups, which come over it.
    screen.SetAsFirstSibling();
    BonusGame_Screen = screen;
    Image& backdrop =
        Picture(screen, "Backdrop", {.anchor = Anchor::Fill, .sprite = "bonus-backdrop", .fit = Fit::Cover});
    // The big top and the ticket stand clear of the ring, and whole, only in a window of two to one or wider.
    backdrop.GetNode().Add<Kit::EdgeScenery>(backdrop, "bonus-backdrop", "bare-bonus-backdrop", 2.0f);
    screen.Add<PointerEvents>();
    // A player can leave from the bonus too, also while a pull waits for its answer.
    core->AddBonusExit(screen);
    Picture(screen, "Heading", {.at = {0, 468}, .size = {700, 130}, .sprite = "tier/lever"});
    BuildRing(screen);

    const Shape plate{
        .radius = 24, .fill = Rgb(0x3b0764, 0.92f), .borderWidth = 4, .border = Assets::GetColor("accent")};
    Totalscore_text =
        Readout(screen, "Total",
                {.at = {560, 300}, .size = {380, 130}, .caption = "BONUS WIN", .text = "0.00", .plate = plate});
    times_text = Readout(screen, "Pulls",
                         {.at = {560, 130}, .size = {380, 130}, .caption = "PULLS LEFT", .text = "0", .plate = plate});
    Image& lever = Picture(screen, "LeverArt", {.at = {560, -190}, .size = {260, 420}, .sprite = "lever"});
    Lever_Anim = SkeletalAnimController::On(lever, "pull");
    Lever_Button = ButtonArea(lever.GetNode(), "Lever");
    Lever_Button->onClick.Add(this, &BonusGame::LeverHit);
    leverHint =
        Text(screen, "Hint",
             {.at = {560, -440}, .size = {420, 60}, .text = "TAP THE LEVER", .fontSize = 38, .font = Font::Bold})
            .GetNode();
    screen.SetActive(false);
}

void BonusGame::BuildRing(Node& parent) {
    const Vec2 centre{-300, -30};
    Node& wheel = Group(parent, "Ring", {.at = centre, .size = Vec2(ringRadius * 2 + 200)});
    Picture(wheel, "Rim", {.anchor = Anchor::Fill, .sprite = "ring"});
    for (std::size_t index = 0; index < ringPrizes.size(); ++index) {
        const float angle = glm::radians(90.0f - 360.0f * float(index) / float(ringPrizes.size()));
        Node& item = Group(wheel, fmt::format("Item{}", index),
                           {.at = {ringRadius * std::cos(angle), ringRadius * std::sin(angle)}, .size = {150, 150}});
        Picture(item, "Prize", {.anchor = Anchor::Fill, .sprite = fmt::format("prize/{}", ringPrizes[index])});
        Image& light = Picture(item, "Selector",
                               {.at = {0, 0}, .size = {210, 210}, .sprite = "selector", .blend = Blend::Additive});
        SelectorItems.Add(OuterReelItem{.id = ringPrizes[index], .node = item, .selector = light.GetNode()});
    }
    // The prize table inside the ring.
    Node& table = Grid(wheel, "Prizes", {.cell = {196, 108}, .columns = 2});
    for (int prize = 0; prize < 6; ++prize) {
        Node& entry = Group(table, fmt::format("Prize{}", prize), {.size = {196, 108}});
        PaytableIcons.emplace_back(
            Picture(entry, "Icon", {.at = {-52, 0}, .size = {84, 84}, .sprite = fmt::format("prize/{}", prize)}));
        PaytableTexts.emplace_back(
            Text(entry, "Amount",
                 {.at = {46, 0}, .size = {108, 56}, .fontSize = 36, .font = Font::Bold, .align = Align::Left}));
    }
}

void BonusGame::InitPaytable(const std::vector<Paytable>& paytable, double bet) {
    // Equal items keep the server's order.
    std::vector<std::size_t> order(paytable.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return std::pair(paytable[a].symbol, a) < std::pair(paytable[b].symbol, b);
    });
    for (std::size_t index = 0; index < PaytableTexts.size(); ++index) {
        const bool shown = index < paytable.size();
        PaytableTexts[index]->GetNode().Parent()->SetActive(shown);
        if (!shown) continue;
        const Paytable& prize = paytable[order[index]];
        PaytableTexts[index]->SetText(FormatNumber(bet * prize.multiplier, "F2"));
        PaytableIcons[index]->SetSprite(fmt::format("prize/{}", prize.symbol));
    }
}

Routine BonusGame::StartBonus(int pulls) {
    BonusGame_Screen->SetActive(true);
    SelectorItems.Reset();
    spinCount = pulls;
    times_text->SetText(std::to_string(spinCount));
    Totalscore_text->SetText("0.00");
    SetLeverReady(true);
    isOver = false;
    co_await WaitUntil([this] { return isOver; });
}

void BonusGame::LeverHit() {
    if (!Lever_Button->IsInteractable()) return;
    audioManager->PlayKey("PlayWLAudio", "lever");
    SetLeverReady(false);
    Lever_Anim->Stop();
    Lever_Anim->Play(false);
    // The pull's routine runs until its answer has come; an answer that cannot be used leaves none.
    BonusData.reset();
    pull = StartRoutine(GuardRound(Pull(), [](const RoundFailure&) {}));
    procedure = StartRoutine(GameProcedure());
    times_text->SetText(std::to_string(--spinCount));
}

Routine BonusGame::Pull() {
    // The server may have booked a pull whose answer came but could not be read: the slot tells of it.
    const Json message =
        co_await BalanceDoubt::Of(*socketManager)
            ->Watch(socketManager->Request<Json>("SPIN", WriteSentDeta({.betIndex = links.BetCounter()}, links.keys),
                                                 {.ids = {"bonusResult"}}));
    const Json& payload = message["payload"];
    Expect(payload.IsObject(), "payload");
    LeverResult read = ReadMessage<LeverResult>(payload);
    Expect(payload["hitDetails"]["symbol"].IsNumber(), "hitDetails.symbol");
    BonusData = std::move(read);
}

// The hint shows only while a tap would pull.
void BonusGame::SetLeverReady(bool ready) {
    Lever_Button->SetInteractable(ready);
    leverHint->SetActive(ready);
}

void BonusGame::StepForward() {
    audioManager->PlayKey("PlayBonusAudio", "bluebox");
    SelectorItems.Step();
}

Routine BonusGame::GameProcedure() {
    RingRunOptions run = lightRun;
    run.step = [this] { StepForward(); };
    co_await SelectorItems.Spin(run, [this] { return isResultdone(); });
    // An answer that cannot be used ends the bonus on the server's last balance.
    if (!BonusData) co_return EndBonus();
    const int prize = BonusData->hitDetails.symbol;
    co_await SelectorItems.Land(run, [prize](const OuterReelItem& item) { return item.id == prize; });
    times_text->SetText(std::to_string(BonusData->state.bonusSpinsLeft));
    Totalscore_text->SetText(BonusData->totalBonusWin);
    audioManager->PlayKey("PlayBonusAudio", "blueboxstopped");
    if (!BonusData->isLastSpin) {
        SetLeverReady(true);
        co_return;
    }
    co_await uIManager->FeatureEndSeq(BonusData->totalBonusWin);
    EndBonus();
}

void BonusGame::EndBonus() {
    BonusGame_Screen->SetActive(false);
    links.ShowBalance(socketManager->ServerBalance());
    isOver = true;
}

} // namespace Platform::Games::SL_PINWE
