/*
 * Runs a pick bonus from the opening of its panel to its close. `Build` makes the nodes and fills
 * the items, so it has to come before `StartBonusGame`, which resets the board and then waits on
 * `isOpen`. Meanwhile each click starts its own `OnSelect` routine, which asks the server and
 * shows the answer. A losing pick, the last item or a failed request leads to `resetgame`, which
 * clears `isOpen` and lets the waiting routine end.
 */
#include "kit/line_slot/BonusGame.h"

namespace Kit::LineSlot {

BonusGame::BonusGame(Session& session, AudioController& audio, BonusGameOptions options)
    : options(std::move(options)), SocketManager(session), audioManager(audio) {}

// The component sits on the holder and not on the panel, so hiding the panel leaves the
// component's own node active.
BonusGame& BonusGame::Build(Node& parent, Session& session, AudioController& audio, BonusGameOptions options) {
    Node& holder = Group(parent, options.name);
    BonusGame& bonus = holder.Add<BonusGame>(session, audio, options);
    Node& panel = Group(holder, "BonusGame");
    bonus.bonusGame = panel;
    Backdrop(panel, "Shade");
    Node& yard = Panel(panel, "Yard", {.size = {1400, 760}, .blocksInput = true});
    Title(yard, "Heading", {.at = {0, 310}, .size = {1000, 80}, .text = options.heading, .fontSize = 60});
    Text(yard, "Hint", {.at = {0, 248}, .size = {1100, 44}, .text = options.hint, .fontSize = 30});
    for (int index = 0; index < items; ++index) {
        // Two rows of three: index 4 gives 4 % 3 - 1 = 0, so x is 0, and y is -220 in the lower
        // row.
        const Vec2 at{float(index % 3 - 1) * 400, index < 3 ? 60.0f : -220.0f};
        Node& place = Group(yard, fmt::format("{}{}", options.itemName, index), {Anchor::Center, at, {260, 250}});
        Picture(place, "Stone", {.size = {220, 220}, .sprite = options.item});
        Image& shown = Picture(place, "Opened", {.size = {170, 170}, .sprite = options.item});
        shown.GetNode().SetActive(false);
        ImageAnimation& animation = ImageAnimation::On(shown, {}, false);
        animation.holdAtLastFrame = true;
        Label& text = Title(place, "Text", {.size = {360, 70}, .fontSize = 48});
        text.GetNode().SetActive(false);
        // The place in this list is the number that a pick sends to the server, so the items have
        // to be added in index order.
        bonus.item.push_back({ButtonArea(place, "Pick"), animation, text});
    }
    // Transparent and added after the items, it takes the input over them while a pick is being
    // settled.
    bonus.RayCast_Panel = Panel(yard, "Blocker", {.anchor = Anchor::Fill, .fill = Rgb(0, 0.0f), .blocksInput = true});
    bonus.RayCast_Panel->SetActive(false);
    bonus.Wire();
    panel.SetActive(false);
    return bonus;
}

void BonusGame::Wire() {
    for (int index = 0; index < items; ++index)
        item[index].btn->onClick.Add(this, [this, index] {
            // A failed request closes the bonus; otherwise `isOpen` would stay set and
            // `StartBonusGame` would wait without end.
            StartRoutine(GuardRound(OnSelect(index), [this](const RoundFailure&) { resetgame(); }));
        });
}

// The address of `result` is kept for the picks to write through, so the caller's variable has to
// live until this routine ends.
Routine BonusGame::StartBonusGame(int bet, double spin, double& result) {
    betIndex = bet;
    spinWin = spin;
    win = &result;
    opened = 0;
    audioManager->SwitchBGSound(true);
    RayCast_Panel->SetActive(false);
    randomIndex = {0, 1, 2, 3};
    for (Item& each : item) {
        each.image->StopAnimation();
        // `PopulateAnimationSprites` appends, so frames left from an earlier bonus would play
        // before the new ones.
        each.image->textureArray.clear();
        each.image->GetNode().SetActive(false);
        each.btn->SetInteractable(true);
        each.text->GetNode().SetLocalPosition({0, 0});
        each.text->GetNode().SetActive(false);
    }
    bonusGame->SetActive(true);
    isOpen = true;
    co_await WaitUntil([this] { return !isOpen; });
}

Routine BonusGame::OnSelect(int itemNo) {
    Item& picked = item.at(itemNo);
    RayCast_Panel->SetActive(true);
    picked.btn->SetInteractable(false);
    // Every prize picture shows once before any shows again.
    if (randomIndex.empty()) randomIndex = {0, 1, 2, 3};
    // A place in `randomIndex`, not a picture's number: with {0, 2, 3} left, 1 shows picture 2 and
    // leaves {0, 3}. It stays valid across the request because the blocker holds back other picks.
    const int p = Random::Range(0, int(randomIndex.size()));
    const Json answer = co_await SocketManager->Request<Json>(
        "BONUS", WriteSentDeta({.betIndex = betIndex, .Event = "tap", .index = itemNo}, options.keys),
        {.ids = {"bonusResult"}});
    const Json& payload = answer["payload"];
    // Checked before the item counts as opened or shows anything.
    Expect(payload["payout"].IsNumber() && payload["winAmount"].IsNumber(), "the item's payout");
    ++opened;
    picked.image->GetNode().SetActive(true);
    if (payload["payout"].AsDouble() != 0) {
        audioManager->PlayBonusAudio("win");
        PopulateAnimationSprites(*picked.image, randomIndex.at(p));
        randomIndex.erase(randomIndex.begin() + p);
        RiseText(*picked.text, "+" + FormatNumber(payload["winAmount"].AsDouble(), "F3"));
        picked.image->StartAnimation();
        // A bonus in which every item pays ends as after a losing one, with the spin's own win.
        if (opened < items) RayCast_Panel->SetActive(false);
        else After(this, 2, [this] { resetgame(); });
        co_return;
    }
    *win = payload["winAmount"].AsDouble();
    audioManager->PlayBonusAudio("lose");
    PopulateAnimationSprites(*picked.image, -1);
    RiseText(*picked.text, "GAME OVER");
    picked.image->StartAnimation();
    After(this, 2, [this] { resetgame(); });
}

// -1 takes the closing sequence and 0 to 3 a prize's, so 2 reads "prize/2" with the standard
// options. Other values add no frames.
void BonusGame::PopulateAnimationSprites(ImageAnimation& animScript, int val) const {
    if (val < -1 || val >= prizeAnimations) return;
    const Frames frames = Frames::Named(val == -1 ? options.over : fmt::format("{}/{}", options.prize, val));
    animScript.textureArray.insert(animScript.textureArray.end(), frames.textureArray.begin(),
                                   frames.textureArray.end());
}

void BonusGame::RiseText(Label& text, std::string shown) {
    text.SetText(std::move(shown));
    Node& node = text.GetNode();
    // The rise leaves the label 140 higher, so each one has to start from the middle again.
    node.SetLocalPosition({0, 0});
    node.SetActive(true);
    Tweens::MoveLocal(node, {0, 140}, 1).OnComplete([&node] { node.SetActive(false); });
}

void BonusGame::resetgame() {
    // A call after the bonus has closed does nothing, so the music is not switched a second time.
    if (!isOpen) return;
    audioManager->SwitchBGSound(false);
    bonusGame->SetActive(false);
    RayCast_Panel->SetActive(false);
    isOpen = false;
}

} // namespace Kit::LineSlot
