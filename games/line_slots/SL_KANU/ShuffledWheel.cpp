/*
 * Plays the wheel bonus from the intro card to the prize. StartBonus deals the values onto the
 * slices in a random order, turns the wheel to the slice that holds the server's prize, and
 * announces the text found on that slice. The nodes are built once, hidden, and serve each bonus
 * again, so StartBonus first resets what the last one left.
 */
#include "ShuffledWheel.h"

#include <numeric>

namespace Platform::Games::SL_KANU {
namespace {

constexpr int slices = 12;
// Counts places in the server's list, not slices: values 0 to 5 are free spins and the later ones
// multipliers, wherever the shuffle puts them.
constexpr int spinPrizes = 6;
/// Four turns and then counter-clockwise onto the slice, easing out.
const Kit::WheelOptions turns{.sliceCount = slices, .turnsClockwise = false, .spinDuration = 3, .quiet = true};

} // namespace

ShuffledWheel::ShuffledWheel(const Cabinet& cabinet)
    : audio(cabinet.audio), Bonus_Info_Group(Group(*cabinet.features, "WheelIntro")),
      main_Bonus_Object(Group(*cabinet.features, "BonusPanel")) {
    Bonus_Info_Group->SetActive(false);
    Backdrop(*Bonus_Info_Group, "Backdrop");
    Bonus_Info_Wheel = Panel(*Bonus_Info_Group, "Card", {.size = {640, 560}});
    introPicture = Picture(*Bonus_Info_Wheel, "Picture", {.at = {0, 56}, .size = {380, 380}});
    introTitle = Title(*Bonus_Info_Wheel, "Title", {.at = {0, -200}, .size = {580, 90}, .fontSize = 76});

    Node& panel = *main_Bonus_Object;
    panel.SetActive(false);
    // Nothing of the intro may show through.
    Backdrop(panel, "Backdrop", {.color = Rgb(0x1c0d05)});
    const Vec2 centre{0, -70};
    AddRays(panel, centre, 1900, Rgb(0xff9a2e, 0.7f));
    title = Title(panel, "Title", {.at = {0, 466}, .size = {1000, 110}, .fontSize = 92});
    face = BuildWheelFace(panel, centre, turns, {.picture = "wheels/0"});
    turner = face.wheel->Add<AngleWheel>(turns);
    PopupPanel = Panel(panel, "WheelWin", {.at = {0, -250}, .size = {1100, 190}});
    Win_Text = Title(*PopupPanel, "Text", {.size = {1020, 150}, .fontSize = 92});
}

std::vector<int> ShuffledWheel::PopulateWheel(const std::vector<int>& values) {
    // Entry i is the slice for value i. For values 5, 8, 10 and a shuffle to 2, 0, 1, slice 2
    // reads "5 Spins", slice 0 "8 Spins" and slice 1 "10 Spins". Values beyond the twelfth are
    // left out; with fewer than twelve, the slices past their count stay blank.
    std::vector<int> shuffledIndexMap(std::min<std::size_t>(values.size(), slices));
    std::iota(shuffledIndexMap.begin(), shuffledIndexMap.end(), 0);
    Random::Shuffle(shuffledIndexMap);
    for (const Ref<Label>& label : face.labels) label->SetText("");
    for (int index = 0; index < std::ssize(shuffledIndexMap); ++index)
        face.labels[shuffledIndexMap[index]]->SetText(
            fmt::format("{}{}", values[index], index < spinPrizes ? " Spins" : "X"));
    return shuffledIndexMap;
}

void ShuffledWheel::ShowIntro(WheelSize size) {
    static constexpr std::array names{"SMALL WHEEL", "MEDIUM WHEEL", "LARGE WHEEL"};
    const std::string picture = fmt::format("wheels/{}", int(size));
    introPicture->SetSprite(picture);
    face.wheel->Require<Image>().SetSprite(picture);
    introTitle->SetText(names.at(int(size)));
    title->SetText(names.at(int(size)));

    Node& card = *Bonus_Info_Wheel;
    Bonus_Info_Group->SetActive(true);
    card.SetScale(7.74f);
    card.GetOrAdd<CanvasGroup>().alpha = 0;
    // The card drops from 7.74 times its size to 1.375 while it fades in. Neither tween is awaited
    // here; both end within the two seconds that StartBonus waits next.
    Tweens::Scale(card, 1.375f, 0.3f).SetEase(Ease::Flash, 1);
    Tweens::Fade(card, 1, 0.4f).SetEase(Ease::Linear);
}

// The values come by copy, so the coroutine's frame holds its own and does not depend on the
// caller's list.
Routine ShuffledWheel::StartBonus(int stop, WheelSize size, std::vector<int> values) {
    const std::vector<int> shuffledIndexMap = PopulateWheel(values);
    // This stands before the music switch and the first node shown, so a refused index leaves
    // nothing to undo.
    if (stop < 0 || stop >= std::ssize(shuffledIndexMap)) {
        Log::Warning("The wheel has no slice {}", stop);
        co_return;
    }
    // The server counts in values, the wheel in slices: if stop is 3 and the map's entry 3 is 7,
    // the wheel halts at slice 7, which shows value 3.
    const int stopIndex = shuffledIndexMap[stop];
    audio->SwitchBGSound(true);
    // HandleResult leaves the win panel active inside the hidden bonus panel, so without this the
    // last prize would show again as the wheel comes in.
    PopupPanel->SetActive(false);
    face.wheel->SetRotation(0);
    ShowIntro(size);
    co_await WaitRealtime(2);

    Node& panel = *main_Bonus_Object;
    panel.SetActive(true);
    // Set before the fade, as the panel would otherwise start at full strength.
    panel.GetOrAdd<CanvasGroup>().alpha = 0;
    co_await Tweens::Fade(panel, 1, 0.6f).SetEase(Ease::Flash, 1);
    co_await WaitRealtime(2);

    // The card stays up until the wheel starts to turn.
    Bonus_Info_Group->SetActive(false);
    co_await turner->SpinToIndex(stopIndex);
    Log::Info("Stopped at index: {}", stop);
    HandleResult(face.labels[stopIndex]->GetText());
    co_await WaitRealtime(3);

    audio->SwitchBGSound(false);
    co_await Tweens::Fade(panel, 0, 0.5f).SetEase(Ease::Linear);
    panel.SetActive(false);
}

void ShuffledWheel::HandleResult(const std::string& prize) {
    // "8 Spins" gives "You Win 8 Spins", and "3X" gives "You Win 3X Multiplier". The test relies
    // on the suffix that PopulateWheel writes.
    Win_Text->SetText("You Win " + prize + (Contains(prize, "Spins") ? "" : " Multiplier"));
    // Every slice holds a prize, and a prize's text stands at once, at its full size.
    PopupPanel->SetActive(true);
    audio->PlayBonusAudio("win");
}

} // namespace Platform::Games::SL_KANU
