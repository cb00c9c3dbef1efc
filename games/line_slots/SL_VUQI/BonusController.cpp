/*
 * Plays the opening, retrigger and closing sequences of a free-spin bonus. Each routine hands Play
 * a sequence and usually a message; Play halts the picture at the sequence's hold frame, awaits
 * the message in its box, then lets the remaining frames run. StartBonus shows the panel and
 * switches the music, and BonusGameEndRoutine undoes both, so the two belong in pairs. The panel's
 * labels double as state: later routines read the spins and winnings back from their text.
 */
#include "BonusController.h"

namespace Platform::Games::SL_VUQI {
namespace {

BonusSequence BuildSequence(Node& layer, std::string name, std::string frames, int holdsAt, std::string heading) {
    Node& box = Panel(layer, std::move(name), {.at = {0, -40}, .size = {980, 360}, .glow = Rgb(0xff6bd6, 0.55f)});
    box.SetActive(false);
    Label& title = Title(box, "Title", {.at = {0, 80}, .size = {860, 120}, .text = std::move(heading), .fontSize = 96});
    Label& text = Text(box, "Message", {.at = {0, -70}, .size = {860, 110}, .fontSize = 80, .font = Font::Bold});
    return {.frames = std::move(frames), .holdsAt = holdsAt, .box = box, .title = title.GetNode(), .text = text};
}

} // namespace

BonusController& BonusController::Build(Node& features, Node& game, AudioController& audio) {
    return features.Add<BonusController>(features, game, audio);
}

BonusController::BonusController(Node& features, Node& game, AudioController& audio) : audio(audio) {
    // Over the title: the spins left and what the bonus has won so far.
    Node& panel = Panel(game, "BonusGame", {.at = {0, 462}, .size = {760, 128}});
    panel.SetActive(false);
    FSnum_Text = Readout(panel, "FreeSpins", {.at = {-190, 0}, .size = {330, 110}, .caption = "FREE SPINS"});
    BonusWinningsText = Readout(panel, "BonusWin", {.at = {190, 0}, .size = {330, 110}, .caption = "BONUS WIN"});
    BonusGame_Panel = panel;

    Node& layer = Group(features, "BonusSequences");
    layer.SetActive(false);
    Backdrop(layer, "Shade");
    sequenceImage = Picture(layer, "Sequence", {.at = {0, 40}, .size = {900, 900}});
    animation = sequenceImage->GetNode().Add<ImageAnimation>();
    // Play ends on the last frame, so the frames must run once and not start over.
    animation->doLoopAnimation = false;
    sequenceLayer = layer;
    opening = BuildSequence(layer, "BonusOpening", "bonus-open", 16, "FREE SPINS");
    retrigger = BuildSequence(layer, "BonusInBonus", "bonus-again", 5, "MORE FREE SPINS");
    closing = BuildSequence(layer, "BonusClosing", "bonus-close", 6, "BONUS WIN");
}

// The number lives only in the label's text here: text that does not parse is logged and counts as
// 0.
double BonusController::ShownNumber(const Label& text) {
    if (const std::optional<double> shown = ParseDouble(text.GetText())) return *shown;
    Log::Info("error while conversion");
    return 0;
}

Routine BonusController::StartBonus(int count) {
    FSnum_Text->SetText(std::to_string(count));
    BonusWinningsText->SetText("0.00");
    BonusGame_Panel->SetActive(true);
    audio->SwitchBGSound(true);
    co_await Play(opening, [this, count] { return TextAnimation(opening, count, 0, true); });
    co_await Wait(1);
}

// The count is the new total, not the gain: with 4 on the panel and a count of 14, the message
// runs up to 10 and the panel then changes to 14.
Routine BonusController::BonusInBonus(int count) {
    const int shown = int(ShownNumber(*FSnum_Text));
    // This lambda is a coroutine that reads its captures after suspending, so its closure must
    // outlive it; Play keeps it in its own frame meanwhile.
    co_await Play(retrigger, [this, count, shown]() -> Routine {
        co_await TextAnimation(retrigger, count - shown, 0, true);
        FSnum_Text->SetText(std::to_string(count));
    });
    co_await Wait(1);
}

Routine BonusController::BonusGameEndRoutine() {
    const double total = ShownNumber(*BonusWinningsText);
    // A bonus that won nothing only plays the sequence.
    std::function<Routine()> message;
    // A goal of 0 makes TextAnimation take the amount: a total of 12.5 counts up to 12.500,
    // without the spins wording.
    if (total > 0) message = [this, total] { return TextAnimation(closing, 0, total, false); };
    co_await Play(closing, std::move(message));
    audio->SwitchBGSound(false);
    BonusGame_Panel->SetActive(false);
    BonusWinningsText->SetText("0");
}

// All sequences share one layer, picture and animation, so one play must finish before another
// starts.
Routine BonusController::Play(const BonusSequence& sequence, std::function<Routine()> message) {
    sequenceLayer->SetActive(true);
    animation->textureArray = Assets::FindSequence(sequence.frames);
    animation->AnimationSpeed = sequence.speed;
    animation->StartAnimation();
    StopGameAnimation();
    const int last = int(animation->textureArray.size()) - 1;
    if (message) {
        co_await WaitForFrame(*animation, sequence.holdsAt);
        sequence.box->SetActive(true);
        animation->PauseAnimation();
        co_await message();
        sequence.box->SetActive(false);
        animation->ResumeAnimation();
    }
    // The sequence goes as soon as it shows its last frame.
    co_await WaitForFrame(*animation, last);
    animation->StopAnimation();
    sequenceLayer->SetActive(false);
}

// The number counts for 0.8 s while the title swells twice and settles: 4.5 s in all.
Routine BonusController::TextAnimation(const BonusSequence& sequence, int goal, double amountGoal, bool spins) {
    Label& text = *sequence.text;
    const bool countsSpins = goal != 0 && spins;
    const double target = goal != 0 ? double(goal) : amountGoal;
    // A target of 0 starts no count, and the label keeps its earlier text.
    if (target != 0)
        countTween = Tweens::Number(this, 0, target, 0.8f, [&text, countsSpins](double value) {
            text.SetText(countsSpins ? fmt::format("{} FREE SPINS.", std::lround(value)) : FormatNumber(value, "F3"));
        });
    Node& title = *sequence.title;
    // Two yoyo loops of 1.5 s swell the title and bring it back; 0.5 s of settling and 1 s of
    // waiting follow, so the count is long done before the box closes.
    co_await Tweens::Scale(title, Vec2(1.5f), 1.5f).SetLoops(2, Loop::Yoyo);
    co_await Tweens::Scale(title, Vec2(1), 0.5f);
    co_await Wait(1);
}

} // namespace Platform::Games::SL_VUQI
