#include "kit/line_slot/PickBonus.h"

namespace Kit::LineSlot {

PickBonus::PickBonus(Session& session, GameAudio& audio, PickBonusOptions options, PickHost host)
    : options(std::move(options)), host(std::move(host)), session(session), audio(audio) {}

PickBonus& PickBonus::Build(Node& parent, Session& session, GameAudio& audio, PickBonusOptions options, PickHost host) {
    Node& holder = Group(parent, options.name);
    PickBonus& bonus = holder.Add<PickBonus>(session, audio, options, std::move(host));
    const PickBonusOptions& look = bonus.options;
    Node& screen = Group(holder, "BonusGame");
    bonus.bonusGame = screen;
    Backdrop(screen, "Shade");
    Node& yard = Panel(screen, "Yard", {.size = look.yardSize, .blocksInput = true});
    const float top = look.yardSize.y / 2;
    Title(yard, "Heading",
          {.at = {0, top - 70}, .size = {look.yardSize.x - 200, 80}, .text = look.heading, .fontSize = 60});
    Text(yard, "Hint", {.at = {0, top - 132}, .size = {look.yardSize.x - 160, 44}, .text = look.hint, .fontSize = 30});
    bonus.BuildItems(yard);
    if (!look.totalCaption.empty()) {
        Node& total =
            Panel(yard, "Total", {.at = {0, 70 - top}, .size = {520, 104}, .fill = Rgb(0, 0.45f), .radius = 20});
        Text(total, "Caption", {.at = {0, 28}, .size = {400, 34}, .text = look.totalCaption, .fontSize = 26});
        bonus.totalText = Title(total, "Amount", {.at = {0, -18}, .size = {460, 60}, .fontSize = 50});
    }
    bonus.blocker = Panel(yard, "Blocker", {.anchor = Anchor::Fill, .fill = Rgb(0, 0.0f), .blocksInput = true});
    bonus.blocker->SetActive(false);
    if (look.wait == PickWait::Cover) {
        Node& cover =
            Panel(yard, "Cover", {.anchor = Anchor::Fill, .fill = Rgb(0, 0.35f), .radius = 24, .blocksInput = true});
        Picture(cover, "Picture", {.size = {320, 320}, .sprite = look.cover});
        cover.SetActive(false);
        bonus.cover = cover;
    }
    if (look.panelSeconds > 0) bonus.BuildPanel(screen);
    bonus.Wire();
    screen.SetActive(false);
    return bonus;
}

void PickBonus::BuildItems(Node& yard) {
    const int rows = (options.items + options.columns - 1) / options.columns;
    for (int index = 0; index < options.items; ++index) {
        const int row = index / options.columns;
        // A short last row is centred.
        const int inRow = row == rows - 1 ? options.items - row * options.columns : options.columns;
        const int column = index % options.columns;
        const Vec2 at = options.itemsAt + Vec2{(float(column) - float(inRow - 1) / 2) * options.spacing.x,
                                               (float(rows - 1) / 2 - float(row)) * options.spacing.y};
        Node& place = Group(yard, fmt::format("{}{}", options.itemName, index), {Anchor::Center, at, options.itemSize});
        Image& closed = Picture(place, "Closed", {.size = options.itemSize, .sprite = options.item});
        Ref<ImageAnimation> idling;
        if (!options.idle.empty()) idling = ImageAnimation::On(closed, Frames::Named(options.idle), true, true);
        Image& opened = Picture(place, "Opened", {.size = options.itemSize, .sprite = options.opened});
        opened.GetNode().SetActive(false);
        ImageAnimation& opening = ImageAnimation::On(opened, Frames::Named(options.opened), false);
        opening.holdAtLastFrame = !options.opensAway;
        opening.deactivatesWhenDone = options.opensAway;
        Ref<Node> plate;
        if (options.prizePlate) {
            plate = Panel(place, "Plate",
                          {.size = {options.itemSize.x + 40, 72},
                           .fill = Rgb(0, 0.65f),
                           .radius = Shape::round,
                           .border = Assets::GetColor("accent"),
                           .borderWidth = 3});
            plate->SetActive(false);
        }
        Label& text = Title(place, "Text", {.size = {options.itemSize.x + 120, 64}, .fontSize = 44});
        text.GetNode().SetActive(false);
        items.push_back({place, ButtonArea(place, "Pick"), closed.GetNode(), idling, opened, opening, text, plate});
    }
}

void PickBonus::BuildPanel(Node& screen) {
    Node& holder = Group(screen, "TotalWin");
    Backdrop(holder, "Shade");
    Node& box = Panel(holder, "Box", {.size = {760, 420}, .blocksInput = true});
    Title(box, "Caption", {.at = {0, 90}, .size = {640, 90}, .text = options.panelCaption, .fontSize = 70});
    panelText = Title(box, "Amount", {.at = {0, -50}, .size = {640, 120}, .fontSize = 100});
    panel = holder;
    panelBox = box;
    holder.SetActive(false);
}

void PickBonus::Wire() {
    for (int index = 0; index < int(items.size()); ++index) {
        items[index].button->onClick.Clear();
        items[index].button->onClick.Add(this, [this, index] { Tap(index); });
    }
}

Routine PickBonus::StartBonus(int bet) {
    betIndex = bet;
    totalWin = 0;
    last.reset();
    isOpening = false;
    isFinished = false;
    for (Item& item : items) ResetItem(item);
    if (totalText) totalText->SetText(options.totalStart);
    ShowWait(false);
    blocker->SetActive(false);
    if (panel) panel->SetActive(false);
    PlayCue(options.musicCue);
    bonusGame->SetActive(true);
    isOpen = true;
    co_await WaitUntil([this] { return !isOpen; });
}

void PickBonus::ResetItem(Item& item) {
    item.isOpen = false;
    item.opening->StopAnimation();
    if (!options.openedEmpty.empty()) {
        item.opening->ResetToFirstFrame();
        item.opened->SetSprite(options.opened);
    }
    item.opened->GetNode().SetActive(false);
    item.closed->SetActive(true);
    item.button->GetNode().SetActive(true);
    item.button->SetInteractable(true);
    item.text->GetNode().SetLocalPosition({0, 0});
    item.text->GetNode().SetActive(false);
    if (item.plate) item.plate->SetActive(false);
}

// One pick at a time, each item once, and none once an item has ended the bonus.
void PickBonus::Tap(int index) {
    if (!isOpen || isOpening || isFinished || items.at(index).isOpen) return;
    isOpening = true;
    // An answer that cannot be used ends the bonus; the round goes on with what it had.
    StartRoutine(GuardRound(Pick(index), [this, index](const RoundFailure&) {
        StopShake(items.at(index));
        Close();
    }));
}

Routine PickBonus::Pick(int index) {
    Item& item = items.at(index);
    ShowWait(true);
    Json payload = WriteSentDeta({.betIndex = betIndex, .Event = "tap", .index = index}, options.keys);
    if (!options.sentLog.empty())
        Log::Info("{}{}", options.sentLog, Json::Object().Set("type", "BONUS").Set("payload", payload).Dump());
    auto asked = session->Request<Json>("BONUS", std::move(payload), {.ids = {"bonusResult"}});
    PlayCue(options.pickCue);
    if (item.idling) item.idling->StopAnimation();
    StartShake(item);
    const PickAnswer answer = ReadAnswer(co_await std::move(asked));
    StopShake(item);
    ShowWait(false);
    last = answer;
    if (host.Answered) host.Answered(answer);
    blocker->SetActive(true);
    if (!answer.over) totalWin += answer.winAmount;

    item.closed->SetActive(false);
    item.button->GetNode().SetActive(false);
    item.opened->GetNode().SetActive(true);
    if (answer.over && !options.openedEmpty.empty()) {
        item.opened->SetSprite(options.openedEmpty);
        item.opening->PlaySequence(Frames::Named(options.openedEmpty), false);
    } else {
        item.opening->StartAnimation();
    }
    PlayCue(options.openingCue);
    if (options.revealSeconds) {
        co_await WaitUntil([&item] { return !item.opening->IsPlaying(); });
        co_await Wait(*options.revealSeconds);
    }
    if (!options.openingCue.empty()) audio->Stop(options.openingCue);
    ShowPrize(item, answer);
    item.isOpen = true;
    if (answer.over) {
        isFinished = true;
        co_await End(answer);
        co_return;
    }
    PlayCue(options.winCue);
    blocker->SetActive(false);
    isOpening = false;
}

PickAnswer PickBonus::ReadAnswer(const Json& message) const {
    const Json& payload = message["payload"];
    Expect(payload["payout"].IsNumber() && payload["winAmount"].IsNumber(), "the pick's payout");
    const double balance = message["player"]["balance"].AsDouble(session->ServerBalance());
    const double payout = payload["payout"].AsDouble();
    return {.payout = payout,
            .winAmount = payload["winAmount"].AsDouble(),
            .balance = balance,
            .over = !(payout >= options.paysFrom)};
}

void PickBonus::ShowPrize(Item& item, const PickAnswer& answer) {
    Label& text = *item.text;
    text.SetText(answer.over ? options.overText
                             : options.prizePrefix + FormatNumber(answer.winAmount, options.prizeFormat));
    Node& node = text.GetNode();
    node.SetLocalPosition({0, 0});
    node.SetActive(true);
    if (item.plate) item.plate->SetActive(!answer.over);
    if (options.riseHeight > 0) {
        Tweens::MoveLocal(node, {0, options.riseHeight}, options.riseSeconds).OnComplete([&node] {
            node.SetActive(false);
            node.SetLocalPosition({0, 0});
        });
        if (options.riseFades) {
            CanvasGroup& shade = node.GetOrAdd<CanvasGroup>();
            shade.alpha = 1;
            Tweens::Fade(shade, 0, options.riseSeconds);
        }
    }
    if (totalText && (totalWin > 0 || !options.totalStart.empty()))
        totalText->SetText(FormatNumber(totalWin, options.totalFormat));
}

Routine PickBonus::End(const PickAnswer& answer) {
    PlayCue(options.loseCue);
    if (options.writeBack == PickWriteBack::AtOver && host.WriteBack) host.WriteBack(answer);
    co_await Wait(options.overSeconds);
    if (panel) {
        panelText->SetText(FormatNumber(totalWin, options.panelFormat));
        panelBox->SetScale(0);
        panel->SetActive(true);
        Tweens::Scale(*panelBox, 1, 0.3f);
        const std::string& cue = totalWin > 0 ? options.panelWinCue : options.panelLoseCue;
        PlayCue(cue);
        co_await WaitRealtime(options.panelSeconds);
    }
    if (options.writeBack == PickWriteBack::AtClose && host.WriteBack) host.WriteBack(answer);
    Close();
}

void PickBonus::StartShake(Item& item) {
    if (options.shake == PickShake::None) return;
    Node& node = *item.place;
    shakeRest = node.LocalPosition();
    shaking = true;
    if (options.shake == PickShake::Sideways) {
        shake = Tweens::ShakePosition(node, {15, 0}, 1, {.vibrato = 30, .randomness = 90, .fadeOut = true})
                    .SetLoops(Tween::endless, Loop::Incremental);
        return;
    }
    Ref<Node> shaken(node);
    circling = StartRoutine([](PickBonus& self, Ref<Node> shaken) -> Routine {
        while (self.shaking) {
            const auto t = float(Clock::Time());
            shaken->SetLocalPosition(self.shakeRest + Vec2{5 * std::sin(50 * t), 5 * std::cos(50 * t)});
            co_await NextFrame();
        }
    }(*this, shaken));
}

void PickBonus::StopShake(Item& item) {
    if (!shaking) return;
    shaking = false;
    shake.Kill();
    circling.Stop();
    item.place->SetLocalPosition(shakeRest);
}

void PickBonus::PlayCue(const std::string& cue) {
    if (!cue.empty()) audio->Play(cue);
}

void PickBonus::ShowWait(bool on) {
    if (cover) cover->SetActive(on);
    else blocker->SetActive(on);
}

void PickBonus::Close() {
    if (!std::exchange(isOpen, false)) return;
    PlayCue(options.endMusicCue);
    if (panel) panel->SetActive(false);
    blocker->SetActive(false);
    ShowWait(false);
    bonusGame->SetActive(false);
    isOpening = false;
    isFinished = false;
    totalWin = 0;
}

} // namespace Kit::LineSlot
