/*
 * Turns the slot between its usual face and the storm face of the free spins, and keeps the run's
 * figures on the bar that comes with the storm. A run begins with FreeSpinProcessStart, which
 * shrinks the slot, and goes on to FlipMySlot, which turns it. UpdateUI then adds wins to
 * freespinWin, and FreeSpinProcessStop shows that sum and turns back. Both directions go through
 * FlipSlot, a toggle on isFlip, so an extra call leaves the slot on the wrong face for the rest of
 * the run.
 */
#include "SlotFlip.h"

#include "kit/line_slot/WinPopup.h"

namespace Platform::Games::SL_VUXO {
namespace {

/// Off the screen's sides, where a bar waits for its face.
constexpr float offLeft = -1900, offRight = 1900;
// Scale of the slot while it stands back. Turn and FreeSpinProcessStart share it because a turn
// into the storm skips its own shrinking and grows from the scale that FreeSpinProcessStart left.
constexpr float stepBack = 0.8f;

std::string Remaining(int count) { return fmt::format("{} Free spins remaining", count); }

Node& Card(Node& parent, std::string name, Vec2 size) {
    Node& card = Panel(parent, std::move(name),
                       {.size = size,
                        .fill = Gradient::Vertical(Rgb(0x1b2f5e), Rgb(0x0a1430)),
                        .radius = 34,
                        .border = Gradient::Vertical(Rgb(0xffe3a3), Rgb(0xb7791f)),
                        .borderWidth = 5,
                        .blocksInput = true});
    // Starts hidden. Both popups below switch their card on again at once and show or hide the
    // group around it instead, so that the shade goes with the card.
    card.SetActive(false);
    return card;
}

} // namespace

SlotFlip& SlotFlip::Build(Node& game, Node& awards, FaceParts parts, AudioController& audio) {
    return game.Add<SlotFlip>(game, awards, std::move(parts), audio);
}

SlotFlip::SlotFlip(Node& /*game*/, Node& awards, FaceParts chosen, AudioController& audio)
    : parts(std::move(chosen)), audio(audio) {
    // `chosen` has been moved from by now; `parts` in this body is the member.
    BuildBar(*parts.FlipButtonBG_Transform);
    BuildPopups(awards);
    // The free-spin bar waits on the right, the side it also leaves by, so the first slide in
    // FlipSlot starts from the same place as later ones.
    parts.FlipButtonBG_Transform->SetX(offRight);
    parts.FlipButtonBG_Transform->SetActive(false);
    parts.MainFlipObject->SetActive(false);
    parts.TalmorFlip_Image->SetAlpha(0);
}

void SlotFlip::BuildBar(Node& bar) {
    const Shape plate = ThemeOf(bar).panel;
    const auto readout = [&](std::string name, float x, std::string caption) -> Label& {
        return Readout(bar, std::move(name),
                       {.at = {x, -452}, .size = {300, 108}, .caption = std::move(caption), .plate = plate});
    };
    FSRemaining_text = readout("FSRemaining", -640, "FREE SPINS");
    FSTotalBet_text = readout("FSTotalBet", -300, "BET");
    FSTotalwin_text = readout("FSTotalWin", 640, "TOTAL WIN");
    // Same text as FreeSpinProcessStop puts back, so a run opens on a zero total without
    // FreeSpinProcessStart touching this label.
    FSTotalwin_text->SetText("0.000");
    FSInfo_text = Title(bar, "FSInfo", {.at = {170, -452}, .size = {560, 90}, .fontSize = 44});
}

void SlotFlip::BuildPopups(Node& awards) {
    ExtraFSPanel_Object = Group(awards, "ExtraFSPanel");
    Backdrop(*ExtraFSPanel_Object, "Shade", {.color = Rgb(0x020b1a, 0.5f)});
    Node& extra = Card(*ExtraFSPanel_Object, "Card", {1000, 360});
    extra.SetActive(true);
    ExtraFSPopup_Transform = extra;
    // The pulse sits on the card and not on the group, so the shade behind it keeps its size.
    ExtraFS_Tween = extra.Add<Pulse>();
    Title(extra, "Heading", {.anchor = Anchor::Top, .at = {0, -30}, .size = {900, 90}, .text = "EXTRA FREE SPINS"});
    ExtraFS_Text =
        Text(extra, "Text", {.at = {0, -50}, .size = {880, 170}, .fontSize = 40, .wrap = true, .markup = true});
    ExtraFSPanel_Object->SetActive(false);

    FSWinPopup_Object = Group(awards, "FSWinPopup");
    Backdrop(*FSWinPopup_Object, "Shade", {.color = Rgb(0x020b1a, 0.6f)});
    Node& won = Card(*FSWinPopup_Object, "Card", {900, 460});
    won.SetActive(true);
    AddRays(won, {0, 40}, 1100, Rgb(0x8ecbff, 0.4f));
    Title(won, "Heading", {.at = {0, 120}, .size = {800, 120}, .text = "FREE SPINS WON", .fontSize = 84});
    FSWin_Text = Title(won, "Amount", {.at = {0, -70}, .size = {760, 140}, .fontSize = 110});
    FSWinPopup_Object->SetActive(false);
}

void SlotFlip::FlipMySlot(std::function<void()> started) {
    FlipSlot();
    audio->PlayWLAudio("Flip");
    // At normal speed the turn into the storm takes 1.2 s at the longest (0.3 to the edge, 0.5
    // back, 0.4 growing), so `started` comes after the slot has settled.
    After(this, 2, std::move(started), TimeBase::Real);
}

void SlotFlip::ShowFace(bool storm) {
    // Called from the deck's turn at its edge, when the deck is seen side-on and the change of
    // picture doesn't show.
    parts.Slot_Image->SetSprite(storm ? parts.Flip_Sprite : parts.Normal_Sprite);
    parts.MainSlot_Object->SetActive(!storm);
    parts.MainFlipObject->SetActive(storm);
}

// The far half of the turn comes back to face the viewer, so that nothing on the other face reads mirrored.
Tween SlotFlip::Turn(Node& node, std::function<void()> atEdge, float before, float after, bool growsEvenly) {
    Tween turn = Tweens::Sequence(this);
    // With `before` at 0 the step back is left out, and the node must already stand at `stepBack`
    // for the growth at the end to show.
    if (before > 0) turn.Append(Tweens::Scale(node, stepBack, before).SetEase(Ease::Linear));
    Tween grow = Tweens::Scale(node, 1, after);
    if (growsEvenly) grow.SetEase(Ease::Linear);
    return turn.Append(Tweens::Tilt(node, {0, 90}, 0.3f).SetEase(Ease::Linear))
        .AppendCallback([&node, atEdge = std::move(atEdge)] {
            // Jumps from 90 to -90 degrees. The node is edge-on at both angles, so the jump isn't
            // seen, and the second tilt runs from -90 up to 0.
            node.SetTilt({0, -90});
            atEdge();
        })
        .Append(Tweens::Tilt(node, {0, 0}, 0.5f))
        .Append(std::move(grow));
}

void SlotFlip::FlipSlot() {
    // A flip during another one stops the tweens still running, so that two sets don't pull the
    // same nodes different ways.
    for (const Tween& tween : turning) tween.Kill();
    // `storm` is the face being turned to: with isFlip false, exchange returns false and sets it
    // to true, which makes `storm` true.
    const bool storm = !std::exchange(isFlip, !isFlip);
    // Into the storm the slot has already stepped back for the award; on the way out it does so first.
    const float before = storm ? 0 : 0.3f;
    Node& bar = *parts.ButtonBG_Transform;
    Node& flipBar = *parts.FlipButtonBG_Transform;
    // Runs at the edge of the reels' turn, 0.3 s in on the way to the storm and 0.6 s on the way
    // back. `turning` has been assigned by then, so the slides join the list and the next flip can
    // stop them too.
    const auto slide = [this, storm, &bar, &flipBar] {
        Node& coming = storm ? flipBar : bar;
        Node& going = storm ? bar : flipBar;
        coming.SetActive(true);
        turning.push_back(Tweens::MoveX(coming, 0, 0.5f));
        turning.push_back(
            Tweens::MoveX(going, storm ? offLeft : offRight, 0.5f).OnComplete([&going] { going.SetActive(false); }));
    };
    // The backdrop grows back at the tweens' own pace, the reels evenly.
    turning = {Turn(
                   *parts.BG_Transform, [this, storm] { ShowFace(storm); }, before, 0.4f, false),
               Turn(*parts.Slot_Transform, slide, before, 0.3f, true)};
    Image& backdrop = *parts.NormalBG_Image;
    // Fading into the storm ends by switching this node off, so it must be on again before the
    // fade back can be seen.
    if (!storm) backdrop.GetNode().SetActive(true);
    turning.push_back(Tweens::Fade(backdrop, storm ? 0 : 1, 1).OnComplete([&backdrop, storm] {
        if (storm) backdrop.GetNode().SetActive(false);
    }));
    turning.push_back(Tweens::Fade(*parts.TalmorTitle_Image, storm ? 0 : 1, 1));
    turning.push_back(Tweens::Fade(*parts.TalmorFlip_Image, storm ? 1 : 0, 1));
}

void SlotFlip::FreeSpinProcessStart(int count, double totalBet) {
    FSRemaining_text->SetText(std::to_string(count));
    FSTotalBet_text->SetText(FormatNumber(totalBet));
    FSInfo_text->SetText(Remaining(count));
    // Clears the sum of the run before, which FreeSpinProcessStop leaves standing.
    freespinWin = 0;
    Tweens::Scale(*parts.BG_Transform, stepBack, 0.4f);
    Tweens::Scale(*parts.Slot_Transform, stepBack, 0.4f);
}

void SlotFlip::UpdateUI(int count, double winning) {
    FSRemaining_text->SetText(std::to_string(count));
    // `winning` is the gain since the last call, not a running total: calls with 1.5 and then 0.25
    // show 1.75.
    freespinWin += winning;
    FSTotalwin_text->SetText(FormatNumber(freespinWin, "F3"));
    FSInfo_text->SetText(Remaining(count));
}

void SlotFlip::ExtraFSPopup(int freespincount) {
    ExtraFS_Text->SetText(fmt::format(
        "you have been awarded with extra free spins. total free spins left <color=yellow>{}</color>.", freespincount));
    onOpening.Raise();
    ExtraFSPanel_Object->SetActive(true);
    ExtraFS_Tween->StartPulse(1.3f, 0.5f, Ease::OutQuad);
    After(
        this, 2,
        [this] {
            // The pulse can stop at any size up to its peak, so the scale goes back to 1 for the
            // next opening.
            ExtraFS_Tween->StopPulse();
            ExtraFSPopup_Transform->SetScale(1);
            ExtraFSPanel_Object->SetActive(false);
        },
        TimeBase::Real);
}

void SlotFlip::FreeSpinProcessStop() {
    FSWin_Text->SetText(FormatNumber(freespinWin));
    onOpening.Raise();
    FSWinPopup_Object->SetActive(true);
    After(
        this, 3,
        [this] {
            FSWinPopup_Object->SetActive(false);
            // Turns back to the usual face only because isFlip is still true here; FlipMySlot must
            // have run before.
            FlipSlot();
            FSTotalwin_text->SetText("0.000");
        },
        TimeBase::Real);
}

} // namespace Platform::Games::SL_VUXO
