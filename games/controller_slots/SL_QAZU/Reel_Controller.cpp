/*
 * Moves the symbols of a grid of five columns and three rows, one tween per cell, while the strips
 * themselves stand still. A spin drops the old symbols out with ClearReel and brings the result in
 * with FillReelv1. For a cascade, StopSymbolAnimation empties the winning places and
 * ReArrangeMatrix then closes the gaps. The two share one mark, the id -1, so the emptying has to
 * come before the rearranging. The cells are reused throughout, and a cell's index in its strip is
 * its row.
 */
#include "Reel_Controller.h"

namespace Platform::Games::SL_QAZU {

constexpr int columns = 5;
constexpr int rows = 3;
/// Local heights of a column whose middle row rests at 0.
constexpr float aboveGrid = 4 * iconSize;
// The limits come to 800 and -1000, well outside the resting heights of 200, 0 and -200.
constexpr float belowGrid = -5 * iconSize;

// Rows count downwards while heights grow upwards: row 0 rests at 200, row 1 at 0 and row 2 at
// -200.
static float RestY(int row) { return (1 - float(row)) * iconSize; }

Slot_Item& Slot_Item::Build(Node& node) {
    Image& image = Picture(node, "Icon", {.size = {iconSize - 16, iconSize - 16}, .fit = Fit::Contain});
    Image& boder = Picture(node, "Border", {.size = {iconSize, iconSize}, .sprite = "win-box", .fit = Fit::Stretch});
    boder.GetNode().SetActive(false);
    Image& effect = Picture(node, "Effect", {.size = {iconSize + 40, iconSize + 40}, .fit = Fit::Contain});
    effect.GetNode().SetActive(false);
    return node.Add<Slot_Item>(image, boder, effect);
}

Slot_Item::Slot_Item(Image& image, Image& boder, Image& effect) : SlotCell(image), boder(boder), effect(effect) {
    blastAnim = ImageAnimation::On(effect, {}, false);
    ownAnim = ImageAnimation::On(image, {}, true);
    // Both rest on their first frame.
    blastAnim->restPicture = {};
    ownAnim->restPicture = {};
}

void Slot_Item::SetIcon(int symbolId) {
    id = symbolId;
    iconImage->GetNode().SetActive(true);
    if (symbolId == WildId) {
        const int variants = int(Assets::GetSprites("wild").size());
        // The choice is kept for Wild, which picks the glow that matches the picture. The lower
        // limit of 1 keeps the range from being empty when no wild pictures are found.
        wildVariation = Random::Range(0, std::max(1, variants));
        iconImage->SetSprite(fmt::format("wild/{}", wildVariation));
    } else {
        SlotCell::SetIcon(symbolId);
    }
}

void Slot_Item::Empty() {
    // ReArrangeMatrix finds the places to refill by this id.
    id = -1;
    iconImage->GetNode().SetActive(false);
}

void Slot_Item::Frame(std::optional<Color> color) {
    boder->GetNode().SetActive(color.has_value());
    // Without a colour the tint goes back to white, so the last line's colour does not linger on
    // the hidden frame.
    boder->SetColor(color.value_or(Color{1, 1, 1, 1}));
}

void Slot_Item::Blast() {
    effect->GetNode().SetActive(true);
    blastAnim->SetSequence("blast");
    blastAnim->StartAnimation();
}

void Slot_Item::Wild() {
    // Glow sequences are chosen for variations 0 to 2 alone; with another one the animation starts
    // on whatever frames it holds.
    if (wildVariation >= 0 && wildVariation < 3) ownAnim->SetSequence(fmt::format("wild-glow{}", wildVariation));
    ownAnim->StartAnimation();
}

void Slot_Item::StopAnimations() {
    blastAnim->StopAnimation();
    ownAnim->StopAnimation();
    // The frames go only after both stops, because an animation comes to rest on its first frame.
    blastAnim->textureArray.clear();
    ownAnim->textureArray.clear();
    effect->GetNode().SetActive(false);
}

Reel_Controller& Reel_Controller::Build(const Cabinet& cabinet) {
    Node& board = cabinet.board->AddChild("Reels", {.at = {0, -10}});
    Image& frame =
        Picture(board, "Frame", {.size = {columnWidth * columns + 80, iconSize * rows + 70}, .sprite = "frame"});
    Reel_Controller& reels =
        board.Add<Reel_Controller>(*cabinet.state, *cabinet.audio, Controller::ReelOptions{.startSound = "spin"});
    reels.frame = frame;
    Node& grid = board.AddChild("Strips");
    // All travel of the strip is zero, as the cells are moved one by one.
    const StripMotion still{.SpinTopY = 0, .SpinBottomY = 0, .RestY = 0};
    for (int col = 0; col < columns; ++col)
        reels.AddStrip(grid,
                       {.at = {(float(col) - 2) * columnWidth, 0},
                        .window = {columnWidth, iconSize * rows},
                        .pitch = iconSize,
                        .rows = rows,
                        .motion = still},
                       [](Node& node) -> SlotCell& { return Slot_Item::Build(node); });
    return reels;
}

int Reel_Controller::RandomId(int) const { return Random::Range(0, symbolCount); }

void Reel_Controller::PlayFallSound() {
    audio->Play(options.landingSound);
    // Restarting replaces a cut still pending from the column before, which could otherwise
    // silence this landing too early.
    RestartRoutine(fallSoundCut, [](Reel_Controller& self) -> Routine {
        co_await Wait(0.1f);
        self.audio->Stop(self.options.landingSound);
    }(*this));
}

Routine Reel_Controller::ClearReel() {
    audio->Play(options.startSound);
    float longest = 0;
    for (const Ref<Strip>& strip : strips)
        for (int row = 0; row < std::ssize(strip->slotImages); ++row) {
            SlotCell& cell = *strip->slotImages[row];
            cell.Reset();
            // Higher rows take longer: at a base of 0.2 s, row 0 falls for 0.6 to 0.9 s and row 2
            // for 0.2 to 0.3 s. The random part is drawn for each cell, so neighbours do not fall
            // in step.
            const float seconds = (MinClearDuration() + Random::Range(0.0f, 0.1f)) * float(std::max(0, rows - row));
            longest = std::max(longest, seconds);
            Tweens::MoveY(cell.GetNode(), belowGrid, seconds).SetEase(Ease::Linear);
        }
    co_await Wait(longest);
}

Routine Reel_Controller::FillReelv1(std::function<void()> playFallAudio) {
    const float d = MinClearDuration();
    float longest = 0;
    for (const Ref<Strip>& strip : strips) {
        // Read afresh for each column, so a stop pressed during the fill hurries the columns still
        // to come.
        const bool quick = state->immediateStop;
        const int count = int(strip->slotImages.size());
        // With three cells the steps from the bottom row up are 1, 2 and 3. At 0.2 s they land
        // after 0.2, 0.4 and 0.6 s, the lowest first.
        int step = 4 - count;
        for (int row = count - 1; row >= 0; --row) {
            SlotCell& cell = *strip->slotImages[row];
            cell.GetNode().SetY(aboveGrid);
            const float seconds = quick ? d : float(step) * d;
            longest = std::max(longest, seconds);
            Tweens::MoveY(cell.GetNode(), RestY(row), seconds).SetEase(Ease::Linear);
            ++step;
        }
        if (!quick) co_await Wait(d);
        // At full pace the wait before this ends as the column's bottom symbol lands, with the two
        // above it still falling.
        playFallAudio();
    }
    // At full pace the last column has already waited d, so its top symbol has 0.6 - 0.2 = 0.4 s
    // left to fall; a tenth is added on top.
    co_await Wait(std::abs(longest - d) + 0.1f);
}

Routine Reel_Controller::ReArrangeMatrix(const std::vector<std::vector<int>>& iconsToFill) {
    const float d = MinClearDuration();
    for (int col = 0; col < ReelCount(); ++col) {
        std::vector<Ref<SlotCell>>& column = strips[col]->slotImages;
        std::vector<Ref<SlotCell>> emptied, kept;
        // Emptied cells move to the top and survivors keep their order below. A column with ids 5,
        // -1, 7 becomes -1, 5, 7: the 5 falls one row and the 7 stays.
        for (const Ref<SlotCell>& cell : column) (cell->id == -1 ? emptied : kept).push_back(cell);
        if (emptied.empty()) continue;
        column = emptied;
        column.insert(column.end(), kept.begin(), kept.end());
        for (int row = 0; row < std::ssize(column); ++row) {
            SlotCell& cell = *column[row];
            if (cell.id == -1) {
                cell.GetNode().SetY(aboveGrid);
                // The row is the one after the reordering, which is how the server's triples name
                // the refilled places.
                const int id = Helper::findSymbolID(row, col, iconsToFill);
                // A place that the server left without a symbol stays empty.
                if (id >= 0 && id < symbolCount) cell.SetIcon(id);
            }
            Tweens::MoveY(cell.GetNode(), RestY(row), d).SetEase(Ease::InOutQuad);
        }
    }
    co_await Wait(0.1);
}

bool Reel_Controller::CheckIfWild(Place place) const {
    const Slot_Item* item = ItemAt(place);
    return item && item->id == WildId;
}

void Reel_Controller::HighlightIconByLine(const std::vector<int>& line, int count, Color color) const {
    // The line holds a row for each column, and count frames its leading columns; a count beyond
    // the line's length is cut to it.
    for (int col = 0; col < std::min<int>(count, std::ssize(line)); ++col)
        if (Slot_Item* item = ItemAt({col, line[col]})) item->Frame(color);
}

void Reel_Controller::StopHighlightIcon(const std::vector<int>& line) const {
    // The whole line is unframed, however many of its columns were lit.
    for (int col = 0; col < std::ssize(line); ++col)
        if (Slot_Item* item = ItemAt({col, line[col]})) item->Frame(std::nullopt);
}

void Reel_Controller::HanldleSymbols(const std::vector<Place>& places) const {
    for (const Place place : places)
        if (Slot_Item* item = ItemAt(place)) item->Blast();
}

void Reel_Controller::HandleWildSymbols(const std::vector<Place>& places) const {
    for (const Place place : places)
        if (Slot_Item* item = ItemAt(place)) item->Wild();
}

// Animations stop before the cells are emptied, since coming to rest can write a picture back. A
// place shared by two lines may be listed twice: the second visit changes nothing.
void Reel_Controller::StopSymbolAnimation(const std::vector<Place>& places) const {
    for (const Place place : places)
        if (Slot_Item* item = ItemAt(place)) item->StopAnimations();
    for (const Place place : places)
        if (Slot_Item* item = ItemAt(place)) item->Empty();
}

} // namespace Platform::Games::SL_QAZU
