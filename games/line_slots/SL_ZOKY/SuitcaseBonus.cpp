#include "SuitcaseBonus.h"

namespace Platform::Games::SL_ZOKY {
namespace {

constexpr Vec2 caseSize{260, 230};
constexpr Vec2 caseSpacing{330, 270};
constexpr int columns = 3;
/// After the lid has come to rest.
constexpr float revealSeconds = 0.3f;
/// From "game over" to the total, the total's growth, and its stay.
constexpr float overSeconds = 1, growSeconds = 1, totalSeconds = 3;
const std::string overText = "game over";

} // namespace

BonusGameSuitCase::BonusGameSuitCase(BonusController& bonusManager, Session& socketManager, Node& place)
    : _bonusManager(bonusManager), socketManager(socketManager), text_color(Rgb(0xfda4af)) {
    case_image_bttom = Picture(place, "Inside", {.size = caseSize, .sprite = "suitcase-open"});
    case_image_up = Picture(place, "Lid", {.size = caseSize, .sprite = "suitcase"});
    // Played once, so that it tells when the lid has come to rest.
    imageAnimation = ImageAnimation::On(*case_image_up, Frames::Named("suitcase-spring"), false);
    text = Title(place, "Text", {.at = {0, -20}, .size = {380, 64}, .fontSize = 54});
    suitcase = ButtonArea(place, "Pick");
    suitcase->onClick.Clear();
    suitcase->onClick.Add(this, &BonusGameSuitCase::OpenCase);
}

void BonusGameSuitCase::ResetCase(int i) {
    index = i;
    imageAnimation->StopAnimation();
    case_image_up->SetSprite("suitcase");
    case_image_up->GetNode().SetActive(true);
    case_image_bttom->GetNode().SetActive(false);
    isOpen = false;
    suitcase->SetInteractable(true);
    text->GetNode().SetActive(false);
}

void BonusGameSuitCase::OpenCase() {
    if (isOpen || _bonusManager->isAnimating) return;
    _bonusManager->enableRayCastPanel(true);
    _bonusManager->isAnimating = true;
    imageAnimation->StartAnimation();
    // An answer that cannot be used ends the bonus; the round goes on with what it had, the balance in doubt where
    // the answer did not read.
    StartRoutine(GuardRound(setCase(), [this](const RoundFailure&) {
        _bonusManager->isAnimating = false;
        _bonusManager->GameOver();
    }));
}

Routine BonusGameSuitCase::setCase() {
    const Json payload = WriteSentDeta({.Event = "tap", .index = index});
    // The request is logged as it is made, before the session logs it going out.
    Log::Info("{}", Json::Object().Set("type", "BONUS").Set("payload", payload).Dump());
    // The server may have booked a suitcase whose answer came but could not be read: the slot tells of it.
    BalanceDoubt& doubt = *BalanceDoubt::Of(*socketManager);
    const Json bonusData =
        co_await doubt.Watch(socketManager->Request<Json>("BONUS", payload, {.ids = {"bonusResult"}}));
    doubt.Reading(bonusData, [](const Json& answer) {
        Expect(answer["payload"]["payout"].IsNumber() && answer["payload"]["winAmount"].IsNumber(),
               "the suitcase's payout");
    });
    co_await WaitUntil([this] { return !imageAnimation->IsPlaying(); });
    co_await Wait(revealSeconds);
    const bool holdsNothing = PopulateCase(bonusData);
    TextStyle glowing = text->GetStyle();
    glowing.shadow = {.color = text_color, .offset = {0, 0}, .softness = 0.25f};
    text->SetStyle(glowing);
    text->GetNode().SetActive(true);
    isOpen = true;
    // An open case takes no more presses.
    suitcase->SetInteractable(false);
    if (holdsNothing) {
        _bonusManager->enableRayCastPanel(true);
        _bonusManager->PlayWinLooseSound(false);
        co_await Wait(overSeconds);
        _bonusManager->GameOver();
        _bonusManager->isAnimating = false;
        co_return;
    }
    _bonusManager->PlayWinLooseSound(true);
    _bonusManager->enableRayCastPanel(false);
    _bonusManager->isAnimating = false;
}

// A payout of 0 holds nothing, whatever the amount; any other shows the amount, even 0.
bool BonusGameSuitCase::PopulateCase(const Json& bonusData) {
    const Json& payload = bonusData["payload"];
    case_image_up->GetNode().SetActive(false);
    case_image_bttom->GetNode().SetActive(true);
    if (payload["payout"].AsDouble() == 0) {
        case_image_bttom->SetSprite("suitcase-empty");
        text->SetText(overText);
        return true;
    }
    const double amount = payload["winAmount"].AsDouble();
    case_image_bttom->SetSprite("suitcase-open");
    text->SetText(FormatNumber(amount));
    _bonusManager->totalWin += amount;
    return false;
}

BonusController& BonusController::Build(const Cabinet& cabinet, UIManager& uimanager, AudioController& audio) {
    Node& holder = Group(*cabinet.features, "SuitcaseBonus");
    return holder.Add<BonusController>(cabinet, holder, uimanager, audio);
}

BonusController::BonusController(const Cabinet& cabinet, Node& holder, UIManager& uimanager, AudioController& audio)
    : _audioManager(audio), uimanager(uimanager), popups(cabinet.ui) {
    BuildScreen(cabinet, holder);
}

void BonusController::BuildScreen(const Cabinet& cabinet, Node& holder) {
    Node& screen = Group(holder, "BonusGame");
    Bonus_Object = screen;
    Backdrop(screen, "Shade");
    const Vec2 size{1300, 760};
    // The luggage hall's carousel, under the suitcases.
    Node& yard = Panel(screen, "Yard", {.size = size, .sprite = "carousel", .blocksInput = true});
    Title(yard, "Heading", {.at = {0, size.y / 2 - 70}, .size = {1100, 80}, .text = "LOST LUGGAGE", .fontSize = 60});
    Text(yard, "Hint",
         {.at = {0, size.y / 2 - 132},
          .size = {1140, 44},
          .text = "Open a suitcase at a time: each may hold cash, until one holds nothing",
          .fontSize = 30});
    for (int index = 0; index < cases; ++index) {
        const Vec2 at{(float(index % columns) - 1) * caseSpacing.x,
                      (0.5f - float(index / columns)) * caseSpacing.y - 20};
        Node& place = Group(yard, fmt::format("Suitcase{}", index), {Anchor::Center, at, caseSize});
        BonusCases.emplace_back(place.Add<BonusGameSuitCase>(*this, *cabinet.session, place));
    }
    raycastPanel = Panel(yard, "Blocker", {.anchor = Anchor::Fill, .fill = Rgb(0, 0.0f), .blocksInput = true});
    raycastPanel->SetActive(false);
    BuildTotal();
    // The belt waits for the player over the slot's own way out, so it has one that asks first.
    popups->AddBonusExit(screen);
    screen.SetActive(false);
}

void BonusController::BuildTotal() {
    Node& holder = Group(*Bonus_Object, "TotalWin");
    Backdrop(holder, "Shade");
    Node& box = Panel(holder, "Box", {.size = {760, 420}, .blocksInput = true});
    Title(box, "Caption", {.at = {0, 90}, .size = {640, 90}, .text = "TOTAL WIN", .fontSize = 70});
    BonusWintext = Title(box, "Amount", {.at = {0, -50}, .size = {640, 120}, .fontSize = 100});
    BonusWinPopup = box;
    holder.SetActive(false);
}

Routine BonusController::GetSuitCaseList() {
    totalWin = 0;
    isAnimating = false;
    for (int i = 0; i < int(BonusCases.size()); ++i) BonusCases[i]->ResetCase(i);
    raycastPanel->SetActive(false);
    _audioManager->SwitchBGSound(true);
    uimanager->BonusPopupClose();
    Bonus_Object->SetActive(true);
    isOpen = true;
    co_await WaitUntil([this] { return !isOpen; });
}

void BonusController::PlayWinLooseSound(bool isWin) const { _audioManager->PlayBonusAudio(isWin ? "win" : "lose"); }

// The total grows in with a bounce; 3 s later the belt closes and its music gives way to the lounge's.
void BonusController::GameOver() {
    Node& holder = *BonusWinPopup->Parent();
    holder.SetActive(true);
    BonusWinPopup->SetScale(0);
    Tweens::Scale(*BonusWinPopup, 1, growSeconds).SetEase(Ease::OutBounce);
    BonusWintext->SetText(FormatNumber(totalWin));
    After(
        this, totalSeconds,
        [this] {
            isOpen = false;
            _audioManager->SwitchBGSound(false);
            Bonus_Object->SetActive(false);
            BonusWinPopup->Parent()->SetActive(false);
            BonusWintext->SetText("");
        },
        TimeBase::Real);
}

} // namespace Platform::Games::SL_ZOKY
