/*
 * Builds the board of five reels and runs a spin on it, from the staggered start to the landing
 * with its pauses. The server's matrix is only stored when it comes; StopSpin lays it on the
 * strips, which also works out the pauses that its loop then spends. Cells that glow or are lifted
 * gather in one list, which the icon methods walk and StopIconAnimation empties. The pair markers
 * stand apart from that list and follow the cell names handed to FreeSpinVHAnim and CheckForVH.
 */
#include "SlotController.h"

namespace Platform::Games::SL_YOTR {

// Scene.cpp gives the pay lines the same 224 by 212 as their step, so the two must change
// together.
constexpr Vec2 cell{224, 212};
constexpr int reelCount = 5;
constexpr float restY = 0;
/// How long a reel takes to fall into place, and in turbo.
constexpr float landingSeconds = 0.25f;
constexpr float turboLandingSeconds = 0.125f;

// Reels are centred on the third: reel 0 stands at -448, reel 2 at 0 and reel 4 at 448.
static float ReelX(int reel) { return (float(reel) - 2) * cell.x; }
// Row 0 is the top one, at 212; row 1 is at 0 and row 2 at -212.
static float RowY(int row) { return (1 - float(row)) * cell.y; }

// The pauses are set and not summed, so two vampires on the second reel still cost one second. A
// row with a vampire there is not searched for a human, so one row gives at most one pause, while
// two rows can give both.
Anticipation CalculateDelay(const Matrix& matrix) {
    Anticipation delays;
    for (const std::vector<int>& row : matrix) {
        if (row.size() > 1 && row[1] == VampireId) delays.beforeThird = 1;
        else if (row.size() > 3 && row[3] == HumanId) delays.beforeFifth = 1;
    }
    return delays;
}

// The order in which the children are added decides what covers what: strips, then borders, then
// the dimmer, then the pair markers, and last the node that takes lifted cells, so that these show
// above the dimming.
SlotController& SlotController::Build(const Cabinet& cabinet) {
    Node& board = cabinet.board->AddChild("Reels", {.at = {0, 10}});
    SlotController& reels = board.Add<SlotController>(*cabinet.state, *cabinet.audio,
                                                      Controller::ReelOptions{.startSound = "",
                                                                              .landingSound = "",
                                                                              .stagger = 0.25f,
                                                                              .turboStagger = 0.125f,
                                                                              .startStagger = 0.1f,
                                                                              .turboPace = 0.5f});
    Picture(board, "Frame", {.size = {cell.x * reelCount + 96, cell.y * 3 + 84}, .sprite = "frame"});
    Node& strips = board.AddChild("Strips");
    const StripMotion motion{.SpinTopY = restY + 500,
                             .SpinBottomY = restY - 500,
                             .RestY = restY,
                             .timed = TimedMotion{.initDelay = 0.3f,
                                                  .loopDelay = 0.3f,
                                                  .stopDelay = 0.25f,
                                                  .landingStartY = restY + 500,
                                                  .slowingPass = false},
                             // The swing back with the standard overshoot, and a landing without a bounce.
                             .overshoot = 1.70158f,
                             .landingEase = Ease::OutQuad};
    for (int reel = 0; reel < reelCount; ++reel)
        reels.AddStrip(strips,
                       {.at = {ReelX(reel), 0}, .window = {cell.x, cell.y * 3}, .pitch = cell.y, .motion = motion},
                       [](Node& node) -> SlotCell& { return SlotIconView::Build(node); });

    // The index is the slot in reel_border that ActivateReelBorder looks up: 0 is red around the
    // third reel, 1 is blue around the fifth, each being the reel that is held back.
    for (const auto& [index, name, reel] : {std::tuple{0, "RedBorder", 2}, std::tuple{1, "BlueBorder", 4}}) {
        Image& border = Picture(board, name,
                                {.at = {ReelX(reel), 0},
                                 .size = {cell.x + 24, cell.y * 3 + 28},
                                 .sprite = index == 0 ? "border-red" : "border-blue",
                                 .fit = Fit::Stretch});
        border.GetNode().SetActive(false);
        reels.reel_border[index] = ImageAnimation::On(border, Frames::Named(index == 0 ? "border-red" : "border-blue"));
    }
    reels.disableIconsPanel =
        Panel(board, "Dimmer", {.size = {cell.x * reelCount, cell.y * 3}, .fill = Rgb(0x0a0208, 0.62f), .radius = 10});
    reels.DisableIcons(false);
    // The pairs stay in sight over the dimmed reels.
    Node& markers = board.AddChild("Markers");
    for (int row = 0; row < 3; ++row) {
        // A marker spans two cells and is centred between their reels: red over reels 1 and 2 at
        // (-224 + 0) / 2 = -112, blue over reels 3 and 4 at (224 + 448) / 2 = 336.
        const auto marker = [&](std::string name, int reel, std::string_view sprite) {
            Image& image = Picture(markers, std::move(name),
                                   {.at = {(ReelX(reel) + ReelX(reel + 1)) / 2, RowY(row)},
                                    .size = {cell.x * 2, cell.y},
                                    .sprite = sprite,
                                    .fit = Fit::Stretch});
            image.GetNode().SetActive(false);
            return Ref(ImageAnimation::On(image, Frames::Named(sprite)));
        };
        reels.VHObjectsRed[row] = marker(fmt::format("Red{}", row), 1, "pair-red");
        reels.VHObjectsBlue[row] = marker(fmt::format("Blue{}", row), 3, "pair-blue");
    }
    reels.lifted = board.AddChild("Lifted");
    return reels;
}

// The idle dressing draws from the first ten symbols, the tenth included.
int SlotController::RandomId(int) const { return Random::Range(0, 10); }

// Nothing on the reels changes here. A second matrix that comes before the stop replaces the
// first.
void SlotController::PopulateSlotMatrix(const Matrix& matrix) { answered = matrix; }

// The symbols are laid first, because the loop at the end asks each cell whether its new symbol
// glows.
void SlotController::LayResult(const Matrix& matrix) {
    Controller::SlotController::PopulateSlotMatrix(matrix);
    anticipation = CalculateDelay(matrix);
    // In turbo a pause of 1 s becomes 0.5 s; a pause of zero stays zero and is skipped by
    // StopSpin.
    if (state->turboMode) anticipation = {anticipation.beforeThird / 2, anticipation.beforeFifth / 2};
    for (int row = 0; row < std::ssize(matrix); ++row)
        for (int reel = 0; reel < ReelCount(); ++reel)
            if (SlotIconView* view = ViewAt({row, reel}); view && view->Glows()) animatedIcons.emplace_back(*view);
}

Routine SlotController::StartSpin() {
    // An answer left from an earlier spin is dropped, so that StopSpin cannot land it. The new
    // matrix must therefore be handed over after this point.
    answered.reset();
    for (const Ref<Strip>& strip : strips) {
        for (const Ref<SlotCell>& cell : strip->allImages) cell->Reset();
        strip->InitializeTweening(state->turboMode ? options.turboPace : 1);
        // The wait ends at the stagger or at a stop, whichever comes first; once a stop is set,
        // the remaining reels start without any wait.
        if (!state->immediateStop) co_await WaitUntil([this] { return state->immediateStop; }, options.startStagger);
    }
    if (state->immediateStop) co_await Wait(0.35);
    if (whenRunning) whenRunning();
}

// With both pauses in normal play, the reels begin to land at 0, 0.25, 1.5, 1.75 and 3 s; without
// them the last begins at 1 s.
Routine SlotController::StopSpin() {
    // Taking the answer out leaves the member empty, so one matrix is laid once. With no answer
    // nothing is laid, and the reels land all the same.
    if (answered) LayResult(*std::exchange(answered, std::nullopt));
    // The pauses are taken and zeroed together, so they cannot carry over to a later stop. This
    // has to follow LayResult, which sets them.
    const Anticipation waits = std::exchange(anticipation, {});
    DeActivateReelBorder();
    for (int reel = 0; reel < ReelCount(); ++reel) {
        // Read again for each reel, so a stop asked after the third reel still cancels the pause
        // before the fifth. Free spins never pause.
        const bool teases = !state->isFreeSpin && !state->immediateStop;
        if (reel == 2 && waits.beforeThird > 0 && teases) {
            ActivateReelBorder("red");
            audio->Play("glow");
            co_await Wait(waits.beforeThird);
        }
        if (reel == 4 && waits.beforeFifth > 0 && teases) {
            // The red border stays lit after the third reel lands, until the blue one takes over
            // here or the last reel has come to rest.
            audio->Stop("glow");
            DeActivateReelBorder();
            ActivateReelBorder("blue");
            audio->Play("glow");
            co_await Wait(waits.beforeFifth);
        }
        // A stopped spin drops each reel in place; turbo lands it in half the time.
        strips[reel]->StopTweening(restY, state->immediateStop ? 0.0f
                                          : state->turboMode   ? turboLandingSeconds
                                                               : landingSeconds);
        // A reel lands without a sound of its own: the glow of a held reel ends with it.
        audio->Stop("glow");
        if (!state->immediateStop) co_await Wait(state->turboMode ? options.turboStagger : options.stagger);
    }
    // A stopped spin skips the stagger between reels and waits once for them all.
    if (state->immediateStop) co_await Wait(0.25);
    // The strips land side by side, so each is awaited in turn, and the caller goes on only when
    // the slowest is at rest.
    for (const Ref<Strip>& strip : strips) co_await strip->Motion();
    DeActivateReelBorder();
}

// A glowing cell may already have been listed by LayResult, hence the check that keeps each cell
// in the list once.
void SlotController::Lift(SlotIconView& view) {
    view.SlotCell::Lift(*lifted);
    if (std::ranges::count(animatedIcons, Ref<SlotIconView>(view)) == 0) animatedIcons.emplace_back(view);
}

// The list is kept, since the same cells are still to be reset by StopIconAnimation.
void SlotController::StopIconBlastAnimation() {
    for (const Ref<SlotIconView>& view : animatedIcons)
        if (view) view->EndBlast();
}

// Puts the cells back on their reels without their frames, but leaves their glow and the list as
// they are.
void SlotController::OnlyChangeParent() {
    for (const Ref<SlotIconView>& view : animatedIcons)
        if (view) {
            view->ShowFrame(false);
            view->Drop();
        }
}

// The full ending: each cell is reset, its glow included, and the list is emptied for the next
// result.
void SlotController::StopIconAnimation() {
    for (const Ref<SlotIconView>& view : animatedIcons)
        if (view) view->Reset();
    animatedIcons.clear();
}

void SlotController::ActivateReelBorder(std::string_view type) {
    const int index = type == "red" ? 0 : type == "blue" ? 1 : -1;
    // A type other than "red" or "blue" lights nothing.
    if (index < 0) return;
    reel_border[index]->GetNode().SetActive(true);
    reel_border[index]->StartAnimation();
}

void SlotController::DeActivateReelBorder() {
    for (const Ref<ImageAnimation>& border : reel_border) {
        border->GetNode().SetActive(false);
        border->StopAnimation();
    }
}

// The names come in pairs and only the first of each pair is read: four names give two markers,
// from entries 0 and 2. A name that does not parse, or whose row or reel has no marker, is passed
// over.
void SlotController::FreeSpinVHAnim(const std::vector<std::string>& flat) {
    for (std::size_t index = 0; index < flat.size(); index += 2) {
        const std::optional<Cell> first = RowFirst(flat[index]);
        if (!first || first->row < 0 || first->row > 2) continue;
        // The empty Ref in the last branch makes the whole expression a temporary copy, which the
        // const reference keeps alive for the rest of the pass.
        const Ref<ImageAnimation>& marker = first->col == 3   ? VHObjectsBlue[first->row]
                                            : first->col == 1 ? VHObjectsRed[first->row]
                                                              : Ref<ImageAnimation>();
        if (!marker) continue;
        // Counts each pair accepted, also when its marker is already lit. CheckForVH does not
        // lower the count; HideMarkers sets it back to zero.
        ++ActiveVHCount;
        marker->GetNode().SetActive(true);
        marker->StartAnimation();
        // The scale is set back to 1 so that a new punch does not start from the middle of an
        // earlier one.
        marker->GetNode().SetScale(1);
        Tweens::PunchScale(marker->GetNode(), 0.4f, 0.3f, 0, 1.2f);
    }
}

// Collects the markers still named, then hides the others, so an empty list hides all six. It
// lights none; that is left to FreeSpinVHAnim.
void SlotController::CheckForVH(const std::vector<std::string>& flat) {
    std::array<bool, 3> red{}, blue{};
    for (std::size_t index = 0; index < flat.size(); index += 2)
        if (const std::optional<Cell> first = RowFirst(flat[index]); first && first->row >= 0 && first->row < 3) {
            if (first->col == 1) red[first->row] = true;
            if (first->col == 3) blue[first->row] = true;
        }
    const auto hide = [](const Ref<ImageAnimation>& marker) {
        marker->GetNode().SetActive(false);
        marker->StopAnimation();
    };
    for (int row = 0; row < 3; ++row) {
        if (!red[row]) hide(VHObjectsRed[row]);
        if (!blue[row]) hide(VHObjectsBlue[row]);
    }
}

// Markers lit at different times fall into step again, as all that are active restart together.
void SlotController::RestartMarkers() {
    for (const auto* markers : {&VHObjectsRed, &VHObjectsBlue})
        for (const Ref<ImageAnimation>& marker : *markers)
            if (marker->GetNode().IsActiveSelf()) marker->PlayAgain();
}

void SlotController::HideMarkers() {
    for (const auto* markers : {&VHObjectsRed, &VHObjectsBlue})
        for (const Ref<ImageAnimation>& marker : *markers) {
            marker->GetNode().SetActive(false);
            marker->StopAnimation();
        }
    ActiveVHCount = 0;
}

} // namespace Platform::Games::SL_YOTR
