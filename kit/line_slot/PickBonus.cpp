/*
 * Runs a bonus round in which the player opens items one at a time and the server's answer decides
 * what each one holds. Build lays out the screen once and hides it; StartBonus resets it, shows it
 * and waits until GameOver clears `isOpen`. A tap goes through OpenCase to DisplayBonusResult,
 * which sends the pick, reads the answer and reveals the item, then either lets in the next tap or
 * hands over to End, which closes through GameOver. `isOpening`, `isFinished` and each item's own
 * `isOpen` keep out taps in between.
 */
#include "kit/line_slot/PickBonus.h"

namespace Kit::LineSlot {

/// The picture over an item that holds nothing.
constexpr Vec2 emptyPictureSize = {170, 170};

// The look is taken by value and the fields below are overwritten, whatever the caller had set in
// them; all others pass through unchanged.
PickBonusOptions SixItemPick(PickBonusOptions look) {
    look.headingWidth = 1000;
    look.hintWidth = 1100;
    look.keepsClosed = true;
    look.closedName = "Stone";
    look.prizeSequences = 4;
    look.items = 6;
    look.columns = 3;
    look.yardSize = {1400, 760};
    look.itemSize = {260, 250};
    look.pictureSize = Vec2{220, 220};
    look.openedSize = Vec2{170, 170};
    look.spacing = {400, 280};
    look.itemsAt = {0, -80};
    look.paysFrom = anyPayout;
    look.allPaidEnds = true;
    look.riseHeight = 140;
    look.riseSeconds = 1;
    look.textSize = Vec2{360, 70};
    look.textFontSize = 48;
    // An empty caption makes Build leave out the total box, so `totalText` stays unset and the
    // code that writes totals skips it.
    look.totalCaption = {};
    return look;
}

PickBonus::PickBonus(Session& session, GameAudio& audio, PickBonusOptions options, PickHost host)
    : options(std::move(options)), host(std::move(host)), session(session), audio(audio) {}

PickBonus& PickBonus::Build(Node& parent, Session& session, GameAudio& audio, PickBonusOptions options, PickHost host) {
    Node& holder = Group(parent, options.name);
    PickBonus& bonus = holder.Add<PickBonus>(session, audio, options, std::move(host));
    // From here on the component's own copy is read, the same one that the later rounds use.
    const PickBonusOptions& look = bonus.options;
    Node& screen = Group(holder, "BonusGame");
    bonus.bonusGame = screen;
    Backdrop(screen, "Shade");
    Node& yard = Panel(screen, look.yardName, {.size = look.yardSize, .sprite = look.board, .blocksInput = true});
    // Places in the yard are measured from its centre. A yard 760 high has its top at 380, which
    // puts the heading at 310 and the hint at 248.
    const float top = look.yardSize.y / 2;
    Title(yard, "Heading",
          {.at = {0, top - 70},
           .size = {look.headingWidth.value_or(look.yardSize.x - 200), 80},
           .text = look.heading,
           .fontSize = 60});
    Text(yard, "Hint",
         {.at = {0, top - 132},
          .size = {look.hintWidth.value_or(look.yardSize.x - 160), 44},
          .text = look.hint,
          .fontSize = 30});
    bonus.BuildItems(yard);
    if (!look.totalCaption.empty()) {
        const PickTotalLook& panel = look.total;
        Node& total = Panel(
            yard, "Total",
            {.at = panel.at.value_or(Vec2{0, 70 - top}), .size = panel.size, .fill = Rgb(0, 0.45f), .radius = 20});
        Text(total, "Caption",
             {.at = panel.captionAt,
              .size = panel.captionSize,
              .text = look.totalCaption,
              .fontSize = panel.captionFont});
        bonus.totalText = Title(
            total, "Amount",
            {.at = panel.amountAt, .size = panel.amountSize, .text = look.totalStart, .fontSize = panel.amountFont});
    }
    // This is added after the items so that it lies over them and takes the taps in their place
    // while it is active.
    bonus.raycastPanel = Panel(yard, "Blocker", {.anchor = Anchor::Fill, .fill = Rgb(0, 0.0f), .blocksInput = true});
    bonus.raycastPanel->SetActive(false);
    // Such a cover takes the raycastPanel's part while an answer is awaited; enableRayCastPanel
    // chooses between the two.
    if (look.wait == PickWait::Cover) {
        Node& cover =
            Panel(yard, "Cover", {.anchor = Anchor::Fill, .fill = Rgb(0, 0.35f), .radius = 24, .blocksInput = true});
        Picture(cover, "Picture", {.size = {320, 320}, .sprite = look.cover});
        cover.SetActive(false);
        bonus.cover = cover;
    }
    // Without seconds to show it there is no panel, and End goes straight on to closing. It hangs
    // on the screen rather than the yard, so its backdrop covers the board as well.
    if (look.panelSeconds > 0) bonus.BuildPanel(screen);
    bonus.Wire();
    screen.SetActive(false);
    return bonus;
}

void PickBonus::BuildItems(Node& yard) {
    // The division rounds up: 6 items in 3 columns make 2 rows, and 7 make 3. `columns` must be at
    // least 1.
    const int rows = (options.items + options.columns - 1) / options.columns;
    for (int index = 0; index < options.items; ++index) {
        const int row = index / options.columns;
        // A short last row is centred.
        const int inRow = row == rows - 1 ? options.items - row * options.columns : options.columns;
        const int column = index % options.columns;
        // The grid is centred on `itemsAt`. Six items in 3 columns, spaced {400, 280} around {0,
        // -80}, stand at x -400, 0 and 400 and at y 60 and -220. A seventh would be alone in its
        // row, at x 0.
        const Vec2 at = options.itemsAt + Vec2{(float(column) - float(inRow - 1) / 2) * options.spacing.x,
                                               (float(rows - 1) / 2 - float(row)) * options.spacing.y};
        Node& place = Group(yard, fmt::format("{}{}", options.itemName, index), {Anchor::Center, at, options.itemSize});
        const Vec2 picture = options.pictureSize.value_or(options.itemSize);
        Image& closed = Picture(place, options.closedName, {.size = picture, .sprite = options.item});
        Ref<ImageAnimation> idling;
        if (!options.idle.empty()) idling = ImageAnimation::On(closed, Frames::Named(options.idle), true, true);
        // With prize sequences the frames depend on the pick, so the animation starts without any
        // and PopulateAnimationSprites supplies them.
        const bool drawsPrizes = options.prizeSequences > 0;
        Image& opened = Picture(
            place, "Opened",
            {.size = options.openedSize.value_or(picture), .sprite = drawsPrizes ? options.item : options.opened});
        opened.SetColor(options.openedTint);
        opened.GetNode().SetActive(false);
        ImageAnimation& opening =
            ImageAnimation::On(opened, drawsPrizes ? Frames{} : Frames::Named(options.opened), false);
        // `opensAway` outranks `holdsOpened`: a picture that vanishes when its opening is done has
        // no last frame to hold.
        opening.holdAtLastFrame = !options.opensAway && options.holdsOpened;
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
        Ref<Node> empty;
        if (!options.empty.empty()) {
            empty = Picture(place, options.emptyName, {.size = emptyPictureSize, .sprite = options.empty}).GetNode();
            empty->SetActive(false);
        }
        Label& text = Title(place, "Text",
                            {.at = options.textAt,
                             .size = options.textSize.value_or(Vec2{options.itemSize.x + 120, 64}),
                             .fontSize = options.textFontSize});
        // The colours repeat along the items: with three of them, item 3 takes the first again.
        // The check for an empty list also keeps the remainder from dividing by zero.
        if (!options.textColors.empty()) text.SetColor(options.textColors[index % options.textColors.size()]);
        text.GetNode().SetActive(false);
        // The position in BonusCases is the item's number everywhere: Wire binds it to the button
        // and the pick sends it to the server.
        BonusCases.push_back(
            {place, ButtonArea(place, "Pick"), closed.GetNode(), idling, opened, opening, text, plate, empty});
    }
}

void PickBonus::BuildPanel(Node& screen) {
    Node& holder = Group(screen, "TotalWin");
    Backdrop(holder, "Shade");
    Node& box = Panel(holder, "Box", {.size = {760, 420}, .blocksInput = true});
    Title(box, "Caption", {.at = {0, 90}, .size = {640, 90}, .text = options.panelCaption, .fontSize = 70});
    panelText = Title(box, "Amount", {.at = {0, -50}, .size = {640, 120}, .fontSize = 100});
    panel = holder;
    // The box is kept apart from its holder because End grows only the box, while the backdrop
    // around it keeps its size.
    panelBox = box;
    holder.SetActive(false);
}

void PickBonus::Wire() {
    for (int index = 0; index < int(BonusCases.size()); ++index) {
        // Clearing first means that wiring again replaces the handler in place of adding a second
        // one.
        BonusCases[index].button->onClick.Clear();
        BonusCases[index].button->onClick.Add(this, [this, index] { OpenCase(index); });
    }
}

// The routine ends only when the bonus has closed, so a caller can await the whole round. What the
// last round left behind is reset before the screen shows, and `isOpen` is set after that, since
// OpenCase refuses taps without it.
Routine PickBonus::StartBonus(int bet) {
    betIndex = bet;
    totalWin = 0;
    last.reset();
    isOpening = false;
    isFinished = false;
    // An empty pool makes the first pick of the round fill it with all the sequences again.
    randomIndex.clear();
    for (Item& item : BonusCases) ResetCase(item);
    if (totalText) totalText->SetText(options.totalStart);
    enableRayCastPanel(false);
    // With a cover the call above hides only the cover, and with PickWait::None it does nothing,
    // so the raycastPanel is switched off on its own.
    raycastPanel->SetActive(false);
    if (panel) panel->SetActive(false);
    PlayCue(options.musicCue);
    bonusGame->SetActive(true);
    isOpen = true;
    co_await WaitUntil([this] { return !isOpen; });
}

void PickBonus::ResetCase(Item& item) {
    item.isOpen = false;
    item.opening->StopAnimation();
    // Sequence frames belong to the prize of the last round and are dropped. Otherwise only a look
    // with `openedEmpty` can have had its sprite exchanged, and that one gets its own back.
    if (options.prizeSequences > 0) item.opening->textureArray.clear();
    else if (!options.openedEmpty.empty()) {
        item.opening->ResetToFirstFrame();
        item.opened->SetSprite(options.opened);
    }
    item.opened->GetNode().SetActive(false);
    item.closed->SetActive(true);
    item.button->GetNode().SetActive(true);
    item.button->SetInteractable(true);
    // ShowPrize may have moved the text by a rise, a drop or a flight, so it starts again from its
    // place.
    item.text->GetNode().SetLocalPosition(options.textAt);
    item.text->GetNode().SetActive(false);
    if (item.plate) item.plate->SetActive(false);
    if (item.empty) item.empty->SetActive(false);
}

// One pick at a time, each item once, and none once an item has ended the bonus.
void PickBonus::OpenCase(int index) {
    if (!isOpen || isOpening || isFinished || BonusCases.at(index).isOpen) return;
    isOpening = true;
    // Without a wait nothing is laid over the items, so the tapped button itself is switched off.
    if (options.wait == PickWait::None) BonusCases[index].button->SetInteractable(false);
    // An answer that cannot be used ends the bonus; the round goes on with what it had, the balance in doubt where
    // the answer did not read.
    StartRoutine(GuardRound(DisplayBonusResult(index), [this, index](const RoundFailure&) {
        // The failure may have come while the item was still shaking, before the routine reached
        // its own StopShake. If it had already stopped, this call does nothing.
        StopShake(BonusCases.at(index));
        GameOver();
    }));
}

Routine PickBonus::DisplayBonusResult(int index) {
    // The reference is held across all the waits below, so BonusCases must not grow or shrink
    // while a pick is running.
    Item& item = BonusCases.at(index);
    enableRayCastPanel(true);
    // The prize's sequence is drawn as the pick goes out, whatever the answer.
    int prizeDrawn = -1;
    if (options.prizeSequences > 0) {
        // The pool is refilled once it is used up, so no sequence repeats before all have been
        // shown: with four of them, the fifth paying pick chooses from all four again.
        if (randomIndex.empty())
            for (int prize = 0; prize < options.prizeSequences; ++prize) randomIndex.push_back(prize);
        // This is a position in `randomIndex` and not the number of a sequence: with {0, 1, 3}
        // left, position 2 means sequence 3.
        prizeDrawn = Random::Range(0, int(randomIndex.size()));
    }
    Json payload = WriteSentDeta({.betIndex = betIndex, .Event = "tap", .index = index}, options.keys);
    if (!options.sentLog.empty())
        Log::Info("{}{}", options.sentLog, Json::Object().Set("type", "BONUS").Set("payload", payload).Dump());
    // The answer is awaited only further down, so that the sounds and the shaking start without
    // waiting for it.
    auto asked = session->Request<Json>("BONUS", std::move(payload), {.ids = {"bonusResult"}});
    if (options.pickClicks) audio->Play("button");
    PlayCue(options.pickCue);
    if (item.idling) item.idling->StopAnimation();
    PlayShakeAnimation(item);
    // The server may have booked a pick whose answer came but could not be read: the slot tells of it.
    BalanceDoubt* doubt = BalanceDoubt::Of(*session);
    const Json message = doubt ? co_await doubt->Watch(std::move(asked)) : co_await std::move(asked);
    const PickAnswer answer =
        doubt ? doubt->Reading(message, [this](const Json& read) { return ReadAnswer(read); }) : ReadAnswer(message);
    StopShake(item);
    if (options.pickCueUntilAnswer && !options.pickCue.empty()) audio->Stop(options.pickCue);
    enableRayCastPanel(false);
    last = answer;
    if (host.Answered) host.Answered(answer);
    // The wait is over but the item is still opening. The raycastPanel now holds off taps until
    // the next pick is let in or the bonus closes.
    if (options.wait != PickWait::None) raycastPanel->SetActive(true);
    // A pick that ends the bonus adds nothing, whatever amount it came with.
    if (!answer.over) totalWin += answer.winAmount;

    // A closed picture that stays keeps its tap area, which takes no more taps.
    if (options.keepsClosed) {
        item.button->SetInteractable(false);
    } else {
        item.closed->SetActive(false);
        item.button->GetNode().SetActive(false);
    }
    item.opened->GetNode().SetActive(true);
    PopulateAnimationSprites(item, answer, prizeDrawn);
    PlayCue(options.openingCue);
    if (options.revealSeconds) {
        // The seconds count from the end of the opening animation, or from its start with
        // `revealFromStart`. Without `revealSeconds` the prize shows at once.
        if (!options.revealFromStart) co_await WaitUntil([&item] { return !item.opening->IsPlaying(); });
        co_await Wait(*options.revealSeconds);
    }
    if (!options.openingCue.empty()) audio->Stop(options.openingCue);
    ShowPrize(item, answer);
    if (answer.over && item.empty) item.empty->SetActive(true);
    // Only now does the item count as opened, which the check for all items below relies on; until
    // then `isOpening` keeps further taps out.
    item.isOpen = true;
    if (answer.over) {
        isFinished = true;
        // End gets a pointer to the local answer. That holds because this routine stays suspended,
        // and the answer with it, until End is done.
        co_await End(&answer, item);
        co_return;
    }
    PlayCue(SaysOver(answer) ? options.loseCue : options.winCue);
    co_await Opened(item);
    // This matches the delay after which ShowPrize starts the text's flight, on the same real
    // clock. The flight itself is not waited for.
    if (options.comeIn) co_await WaitRealtime(options.comeIn->delay);
    // The raycastPanel stays over a bonus that every item has paid, until it closes.
    if (options.allPaidEnds && std::ranges::all_of(BonusCases, &Item::isOpen)) {
        isFinished = true;
        // No answer is passed, since none ended the bonus: End then plays no losing cue and writes
        // nothing back.
        co_await End(nullptr, item);
        co_return;
    }
    if (options.nextPickAfter > 0) co_await Wait(options.nextPickAfter);
    raycastPanel->SetActive(false);
    // This comes last, because clearing it is what lets OpenCase take the next tap.
    isOpening = false;
}

// An opening takes one of three forms: a sequence drawn for the prize, the empty sequence for a
// pick that ends the bonus, or the frames that BuildItems gave the item.
void PickBonus::PopulateAnimationSprites(Item& item, const PickAnswer& answer, int prizeDrawn) {
    if (options.prizeSequences > 0) {
        std::string sequence = options.openedEmpty;
        if (!answer.over) {
            sequence = fmt::format("{}/{}", options.opened, randomIndex.at(prizeDrawn));
            // Only a paying pick uses up its sequence. Position `prizeDrawn` is still valid
            // because no other pick can run in between and change the pool.
            randomIndex.erase(randomIndex.begin() + prizeDrawn);
        }
        item.opening->textureArray = Frames::Named(sequence).textureArray;
        item.opening->StartAnimation();
    } else if (answer.over && !options.openedEmpty.empty()) {
        // The still picture is exchanged along with the frames; ResetCase puts the usual one back
        // for the next round.
        item.opened->SetSprite(options.openedEmpty);
        item.opening->PlaySequence(Frames::Named(options.openedEmpty), false);
    } else {
        item.opening->StartAnimation();
    }
}

PickAnswer PickBonus::ReadAnswer(const Json& message) const {
    const Json& payload = message["payload"];
    // Both numbers are required, and an answer without them counts as unusable, which OpenCase's
    // failure handler meets by closing the bonus. The balance may be missing: the session's own is
    // then used.
    Expect(payload["payout"].IsNumber() && payload["winAmount"].IsNumber(), "the pick's payout");
    const double balance = message["player"]["balance"].AsDouble(session->ServerBalance());
    const double payout = payload["payout"].AsDouble();
    // With `paysUnlessNothing` only a payout of exactly 0 ends the bonus; otherwise one below
    // `paysFrom` does. If `paysFrom` is 1, a payout of 0.5 ends it under the second rule but not
    // under the first. The negated comparison also counts a payout that is not a number as the
    // end.
    return {.payout = payout,
            .winAmount = payload["winAmount"].AsDouble(),
            .balance = balance,
            .over = options.paysUnlessNothing ? payout == 0 : !(payout >= options.paysFrom)};
}

// This decides only what is said and heard. With `noPrizeSaysOver`, a pick that won nothing shows
// the closing text and plays the losing cue, yet the bonus goes on because `over` is false.
bool PickBonus::SaysOver(const PickAnswer& answer) const {
    return answer.over || (options.noPrizeSaysOver && !(answer.winAmount > 0));
}

void PickBonus::ShowPrize(Item& item, const PickAnswer& answer) {
    Label& text = *item.text;
    text.SetText(SaysOver(answer) ? options.overText
                                  : options.prizePrefix + FormatNumber(answer.winAmount, options.prizeFormat));
    Node& node = text.GetNode();
    // The text goes to its place first, since the drop below is reckoned from where it stands.
    node.SetLocalPosition(options.textAt);
    node.SetActive(true);
    if (options.comeIn) {
        node.SetLocalPosition(options.comeIn->from);
        // At scale 0 the text is active but cannot be seen until the delay has passed and the
        // tweens bring it in.
        node.SetScale(0);
        After(
            this, options.comeIn->delay,
            [this, &node] {
                Tweens::MoveLocal(node, options.textAt, options.comeIn->seconds);
                Tweens::Scale(node, 1, options.comeIn->seconds);
            },
            TimeBase::Real);
    }
    if (item.plate) item.plate->SetActive(!answer.over);
    if (answer.over && options.overDrop != 0) {
        node.SetLocalPosition(node.LocalPosition() - Vec2{0, options.overDrop});
        // The node is remembered so that GameOver can lift it again by the same amount.
        dropped = node;
    }
    if (options.riseHeight > 0) {
        const Vec2 rest = options.textAt;
        // This puts the text back at its place and size, hidden, once the rise is over. With
        // `prizeCueEndsWithPrize` the sound of the prize stops at the same moment.
        auto settle = [this, &node, rest] {
            node.SetActive(false);
            node.SetLocalPosition(rest);
            node.SetScale(1);
            if (!options.prizeCueEndsWithPrize) return;
            audio->Stop(options.winCue);
            audio->Stop(options.loseCue);
        };
        Tween rise = Tweens::MoveLocal(node, rest + Vec2{0, options.riseHeight}, options.riseSeconds);
        // A text shown for longer than it rises stays at the top for the rest: with 1 second of
        // rising and 2.5 shown, it hangs there for 1.5. Otherwise it goes as the rise completes.
        if (options.riseShownFor > options.riseSeconds) After(this, options.riseShownFor, settle);
        else rise.OnComplete(settle);
        if (options.riseGrows) {
            node.SetScale(0);
            Tweens::Scale(node, options.riseGrowsTo, options.riseSeconds);
        }
        if (options.riseFades) {
            CanvasGroup& shade = node.GetOrAdd<CanvasGroup>();
            // An earlier rise left the group at alpha 0, so it has to be made visible again before
            // it can fade.
            shade.alpha = 1;
            Tweens::Fade(shade, 0, options.riseSeconds);
        }
    }
    // With an empty `totalStart` the total stays blank until something has been won; otherwise a
    // total of 0 is written too. The pick that ends the bonus rewrites it only with
    // `totalOnEmpty`.
    if (totalText && (!answer.over || options.totalOnEmpty) && (totalWin > 0 || !options.totalStart.empty()))
        totalText->SetText(FormatNumber(totalWin, options.totalFormat));
}

Routine PickBonus::Opened(const Item& item) const {
    if (options.waitsForOpening) co_await WaitUntil([opening = item.opening] { return !opening->IsPlaying(); });
}

// `over` is the answer that ended the bonus, or null when every item has paid. The losing cue, the
// write-back and the wait for the opening belong to the first case alone, while the closing pause
// and the panel come in both.
Routine PickBonus::End(const PickAnswer* over, Item& opened) {
    if (over) PlayCue(options.loseCue);
    if (over && options.writeBack == PickWriteBack::AtOver && host.WriteBack) host.WriteBack(*over);
    // A paying item has been waited for already.
    if (over) co_await Opened(opened);
    if (over && options.overFromComeIn && options.comeIn) co_await WaitRealtime(options.comeIn->delay);
    if (options.overClock == TimeBase::Real) co_await WaitRealtime(options.overSeconds);
    else co_await Wait(options.overSeconds);
    if (panel) {
        panelText->SetText(FormatNumber(totalWin, options.panelFormat));
        // The box is shrunk before the panel is shown, so that it never appears at full size ahead
        // of its growth.
        panelBox->SetScale(0);
        panel->SetActive(true);
        Tweens::Scale(*panelBox, 1, options.panelGrowSeconds);
        // The round's total picks the cue and not the last pick, so a round that won something
        // ends on the winning cue even when an empty item closed it.
        const std::string& cue = totalWin > 0 ? options.panelWinCue : options.panelLoseCue;
        PlayCue(cue);
        co_await WaitRealtime(options.panelSeconds);
    }
    // The write-back has to come before GameOver, so that the host has the answer by the time
    // `Closed` is called.
    if (over && options.writeBack == PickWriteBack::AtClose && host.WriteBack) host.WriteBack(*over);
    GameOver();
}

void PickBonus::PlayShakeAnimation(Item& item) {
    if (options.shake == PickShake::None) return;
    Node& node = options.shakesPicture ? *item.closed : *item.place;
    // There is one resting place for the whole bonus, which is enough because only one item is
    // picked at a time. StopShake needs it to undo the movement.
    shakeRest = node.LocalPosition();
    shaking = true;
    if (options.shake == PickShake::Sideways) {
        // It strays from its place in whole units.
        shake = Tweens::ShakePosition(node, {15, 0}, 1,
                                      {.vibrato = 30, .randomness = 90, .fadeOut = true, .snapping = true})
                    .SetLoops(Tween::endless, Loop::Incremental);
        return;
    }
    Ref<Node> shaken(node);
    // The lambda captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine's frame, whereas captures would go with the temporary lambda at the end
    // of this statement, while the loop is still running.
    circling = StartRoutine([](PickBonus& self, Ref<Node> shaken) -> Routine {
        while (self.shaking) {
            const auto t = float(Clock::Time());
            // The node runs round a circle of radius 5. Each frame is reckoned from the resting
            // place, so no error builds up.
            shaken->SetLocalPosition(self.shakeRest + Vec2{5 * std::sin(50 * t), 5 * std::cos(50 * t)});
            co_await NextFrame();
        }
    }(*this, shaken));
}

void PickBonus::StopShake(Item& item) {
    // With nothing shaking, `shakeRest` may belong to another item, so the node must not be moved
    // there.
    if (!shaking) return;
    shaking = false;
    shake.Kill();
    // Both kinds of movement are ended before the node is put back, or the next step of either
    // would displace it again.
    circling.Stop();
    (options.shakesPicture ? item.closed : item.place)->SetLocalPosition(shakeRest);
}

void PickBonus::PlayCue(const std::string& cue) {
    if (!cue.empty()) audio->Play(cue);
}

void PickBonus::enableRayCastPanel(bool on) {
    // Without a wait the panels stay as they are, and the single button that OpenCase switched off
    // has to do.
    if (options.wait == PickWait::None) return;
    if (cover) cover->SetActive(on);
    else raycastPanel->SetActive(on);
}

void PickBonus::GameOver() {
    // The exchange lets a round close only once: a second call returns here, before it could call
    // the host's `Closed` again. Clearing the flag is also what StartBonus waits for.
    if (!std::exchange(isOpen, false)) return;
    PlayCue(options.endMusicCue);
    if (panel) panel->SetActive(false);
    raycastPanel->SetActive(false);
    enableRayCastPanel(false);
    bonusGame->SetActive(false);
    // This undoes the drop from ShowPrize, so that the text is back in its place for the next
    // round.
    if (dropped) dropped->SetLocalPosition(dropped->LocalPosition() + Vec2{0, options.overDrop});
    dropped = {};
    isOpening = false;
    isFinished = false;
    // The sum is cleared before `Closed` runs, so the host cannot take it from there; the amounts
    // reach it pick by pick through `Answered`.
    totalWin = 0;
    if (totalText && options.totalAtClose) totalText->SetText(*options.totalAtClose);
    if (host.Closed) host.Closed();
}

} // namespace Kit::LineSlot
