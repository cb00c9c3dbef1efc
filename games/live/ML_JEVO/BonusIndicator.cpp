/*
 * Builds a badge of three stacked rows once and then refills it, showing each multiplier as digit
 * pictures beside a multiplication sign. Setup goes through Prepare, which hides and sizes the
 * rows, and then fills one row per multiplier. Each place remembers the digit or dot it shows, and
 * AnimateToGreen uses that to find the same character in the other colour. The demo controller
 * drives two such badges with timers, setting them back to brown before each play.
 */
#include "BonusIndicator.h"
#include "GameUtilities.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::ML_JEVO {

namespace {
// A character's box and the glyph's height within it, by the number of rows of the badge. The row spacings of
// `FillWhole` and `FillDecimal` are measured against these boxes.
constexpr std::array<Vec2, 3> characterBox{{{46, 48}, {68, 37}, {71, 32}}};
// Prepare takes the height for one row down to 110 and for two rows to 115; three rows keep 120.
constexpr float holderHeight = 120;

// Picks the gap by length and row count: two digits in a single row give -1.5, in three rows -37.
// Negative gaps draw the wide character boxes together. Lengths above four use the last line of
// the table.
float WholeSpacing(std::size_t digits, std::size_t rows) {
    static constexpr float table[4][3] = {{-15, -40, -47}, {-1.5f, -20, -37}, {-1.5f, -10, -25}, {0, -1, -10}};
    return table[std::min<std::size_t>(digits, 4) - 1][std::clamp<std::size_t>(rows, 1, 3) - 1];
}
} // namespace

BonusSprites BonusSprites::Named(std::string_view prefix) {
    return {Assets::GetSprites(fmt::format("{}/digit", prefix)), Assets::GetSprite(fmt::format("{}/x", prefix)),
            Assets::GetSprite(fmt::format("{}/plate", prefix)), Assets::GetSprite(fmt::format("{}/dot", prefix))};
}

// A digit of -1 marks a picture that is not a digit. The two fields must match the sprite, as the
// colour swap reads them and not the picture.
void IndicatorCharacter::Show(const Sprite& sprite, int digit, bool dot) {
    image->SetSprite(sprite);
    image->GetNode().SetActive(true);
    digitIndex = digit;
    isDotSprite = dot;
}

// The characters are hidden along with the row, so that a shorter number does not leave old places
// on show: after 125, a 10 must not keep the 5. Their remembered digits stay as they were.
void IndicatorRow::Hide() {
    rowObject->SetActive(false);
    multiplierImage.image->GetNode().SetActive(false);
    for (IndicatorCharacter& place : numbers) place.image->GetNode().SetActive(false);
}

// The names and the order of the children matter: BonusIndicatorController finds "NumberHolder" by
// name, and the layout places the sign and the numbers by their order in the row.
BonusIndicator& BonusIndicator::Build(Node& parent, std::string name) {
    Node& node = Group(parent, std::move(name), {.size = {150, 190}});
    BonusIndicator& badge = node.Add<BonusIndicator>();
    Image& glow =
        Picture(node, "Glow",
                {.size = {260, 280}, .sprite = "fx/glow", .color = Rgb(0x5dff8f, 0.85f), .blend = Blend::Additive});
    ImageAnimation& pulse = glow.GetNode().Add<ImageAnimation>(Assets::FindSequence("bonus/glow"));
    pulse.StartonShow = true;
    badge.backgroundAnimObject = glow.GetNode();
    badge.mainBgImage = Picture(node, "Plate", {.anchor = Anchor::Fill, .sprite = "bonus/brown/plate"});
    Node& holder = Group(node, "NumberHolder", {.at = {0, -6}, .size = {130, holderHeight}});
    holder.Add<LinearLayout>(Vertical, 0).align = Anchor::Center;
    badge.numberHolder = holder;
    for (std::size_t index = 0; index < 3; ++index) {
        IndicatorRow& row = badge.allRows[index];
        row.rowObject = Group(holder, fmt::format("Row{}", index + 1), {.size = {130, 36}});
        row.layoutGroup = row.rowObject->Add<LinearLayout>(Horizontal, 0);
        row.layoutGroup->align = Anchor::Center;
        row.multiplierImage.image = Picture(*row.rowObject, "Sign", {.size = {60, 36}, .sprite = "bonus/brown/x"});
        for (std::size_t place = 0; place < 4; ++place)
            row.numbers[place].image = Picture(*row.rowObject, fmt::format("Number{}", place + 1), {.size = {60, 36}});
    }
    badge.HideAllRows();
    node.SetActive(false);
    return badge;
}

void BonusIndicator::HideAllRows() {
    for (IndicatorRow& row : allRows) row.Hide();
    if (backgroundAnimObject) backgroundAnimObject->SetActive(false);
}

void BonusIndicator::EnableBackgroundAnim() const {
    if (backgroundAnimObject) backgroundAnimObject->SetActive(true);
}

// An index outside 0 to 2 gives null.
Node* BonusIndicator::GetRowTransform(int index) const {
    return index >= 0 && index < 3 ? allRows[std::size_t(index)].rowObject.Get() : nullptr;
}

void BonusIndicator::Prepare(std::size_t count, const Sprite& background) {
    for (IndicatorRow& row : allRows) row.Hide();
    // An empty background sprite leaves the present plate in place.
    if (mainBgImage && background) mainBgImage->SetSprite(background);
    if (!numberHolder) return;
    // A colour swap that was cut short can leave the holder at a scale below 1.
    numberHolder->SetScale(1);
    // The height is taken once, before the first shortening. Read anew on each call, a one-row
    // badge would go from 120 to 110 and then to 100.
    if (!originalNumberHolderHeight) originalNumberHolderHeight = numberHolder->Size().y;
    const std::size_t rows = std::min<std::size_t>(count, 3);
    const float shorter = rows == 1 ? 10 : rows == 2 ? 5 : 0;
    numberHolder->SetHeight(*originalNumberHolderHeight - shorter);
    // A count of zero falls back to the box for one row, which keeps the index in range.
    const Vec2 box = characterBox[std::clamp<std::size_t>(rows, 1, 3) - 1];
    for (IndicatorRow& row : allRows) {
        row.rowObject->SetHeight(box.y + 2);
        row.multiplierImage.image->GetNode().SetSize(box);
        for (IndicatorCharacter& place : row.numbers) place.image->GetNode().SetSize(box);
    }
}

void BonusIndicator::PlaceSign(IndicatorRow& row, std::size_t rowCount, const Sprite& sign) const {
    row.multiplierImage.Show(sign, -1, true);
    Node& node = row.multiplierImage.image->GetNode();
    // A single row has its sign after the digits, several rows have it in front. The order is set
    // on each fill because the same row serves both cases.
    if (rowCount == 1) node.SetAsLastSibling();
    else node.SetAsFirstSibling();
}

// Other characters, and digits without a picture, leave the place hidden, which relies on the row
// having been hidden before the fill.
void BonusIndicator::ShowDigit(IndicatorCharacter& place, char character, const BonusSprites& sprites) {
    const int digit = character - '0';
    if (digit < 0 || digit > 9 || std::size_t(digit) >= sprites.digits.size()) return;
    place.Show(sprites.digits[std::size_t(digit)], digit, false);
}

void BonusIndicator::FillWhole(IndicatorRow& row, std::size_t rowCount, int multiplier,
                               const BonusSprites& sprites) const {
    row.Hide();
    row.Show();
    PlaceSign(row, rowCount, sprites.multiplier);
    const std::string digits = std::to_string(multiplier);
    // The spacing depends on the length of the number, so each row gets its own: with three rows,
    // 4 gets -47 and 12 gets -37.
    row.layoutGroup->spacing = WholeSpacing(digits.size(), rowCount);
    for (std::size_t place = 0; place < std::min<std::size_t>(digits.size(), 4); ++place)
        ShowDigit(row.numbers[place], digits[place], sprites);
}

// Fills the places by the length of the whole part: 2.5 takes three places, 12.5 takes all four.
// From three whole digits on there is no room for point and decimal, so 100.5 shows as 100.
void BonusIndicator::FillDecimal(IndicatorRow& row, std::size_t rowCount, double multiplier,
                                 const BonusSprites& sprites, const Sprite& dot) const {
    // Whole values such as 4.0 take the integer path and its spacing table, and show no point.
    if (multiplier == std::floor(multiplier)) {
        return FillWhole(row, rowCount, GameUtilities::WholeNumber(multiplier), sprites);
    }
    row.Hide();
    row.Show();
    PlaceSign(row, rowCount, sprites.multiplier);
    const std::string written = FormatNumber(multiplier, "F1");
    const std::size_t point = written.find('.');
    const std::string whole = written.substr(0, point);
    const char decimal = point == std::string::npos || point + 1 >= written.size() ? '0' : written[point + 1];
    const float spacing = rowCount >= 3 ? -10 : rowCount == 2 ? -5 : 0;
    const auto showDot = [&](IndicatorCharacter& place) { place.Show(dot, -1, true); };
    if (whole.size() == 1) {
        row.layoutGroup->spacing = spacing;
        ShowDigit(row.numbers[0], whole[0], sprites);
        showDot(row.numbers[1]);
        ShowDigit(row.numbers[2], decimal, sprites);
    } else if (whole.size() == 2) {
        row.layoutGroup->spacing = spacing;
        ShowDigit(row.numbers[0], whole[0], sprites);
        ShowDigit(row.numbers[1], whole[1], sprites);
        showDot(row.numbers[2]);
        ShowDigit(row.numbers[3], decimal, sprites);
    } else {
        row.layoutGroup->spacing = rowCount >= 3 ? -10 : 0;
        for (std::size_t place = 0; place < std::min<std::size_t>(whole.size(), 4); ++place)
            ShowDigit(row.numbers[place], whole[place], sprites);
    }
}

void BonusIndicator::Setup(const std::vector<int>& multipliers, const BonusSprites& sprites, bool) {
    Prepare(multipliers.size(), sprites.background);
    // Rows past the third are left out: 2, 3, 4, 5 shows 2, 3 and 4.
    const std::size_t rows = std::min<std::size_t>(multipliers.size(), 3);
    for (std::size_t index = 0; index < rows; ++index) FillWhole(allRows[index], rows, multipliers[index], sprites);
}

void BonusIndicator::Setup(const std::vector<double>& multipliers, const BonusSprites& sprites, const Sprite& greenDot,
                           bool isWonState) {
    Prepare(multipliers.size(), sprites.background);
    const std::size_t rows = std::min<std::size_t>(multipliers.size(), 3);
    // The won state changes the dot alone; the digits, sign and plate come from the sprites passed
    // in.
    const Sprite& dot = isWonState ? greenDot : sprites.dot;
    for (std::size_t index = 0; index < rows; ++index)
        FillDecimal(allRows[index], rows, multipliers[index], sprites, dot);
}

// Shrinks the numbers to nothing, swaps their pictures while they cannot be seen and grows them
// back. The plate and the glow change at once. Without a number holder it returns early and
// onComplete is not called.
void BonusIndicator::AnimateToGreen(const BonusSprites& green, float scaleOutDuration, float scaleInDuration,
                                    std::function<void()> onComplete) {
    if (!numberHolder) return;
    Tweens::Kill(*numberHolder);
    EnableBackgroundAnim();
    if (mainBgImage && green.background) mainBgImage->SetSprite(green.background);
    Tweens::Sequence(*numberHolder)
        .Append(Tweens::Scale(*numberHolder, 0, scaleOutDuration).SetEase(Ease::InBack))
        .AppendCallback([this, green] {
            // Runs after the method has returned, which is why the sprites are captured by value.
            for (IndicatorRow& row : allRows) {
                row.multiplierImage.image->SetSprite(green.multiplier);
                for (IndicatorCharacter& place : row.numbers) {
                    // Hidden places may still remember a digit from an earlier fill, so they are
                    // passed over.
                    if (!place.image->GetNode().IsActiveSelf()) continue;
                    // The dot has to be told apart by its flag, since its digit is -1 and matches
                    // no picture.
                    if (place.isDotSprite) place.image->SetSprite(green.dot);
                    else if (place.digitIndex >= 0 && std::size_t(place.digitIndex) < green.digits.size())
                        place.image->SetSprite(green.digits[std::size_t(place.digitIndex)]);
                }
            }
        })
        .Append(Tweens::Scale(*numberHolder, 1, scaleInDuration).SetEase(Ease::OutBack))
        .AppendCallback([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        })
        .SetOwner(this);
}

BonusInfoDemoController::BonusInfoDemoController(Node& parent)
    : brown(BonusSprites::Named("bonus/brown")), green(BonusSprites::Named("bonus/green")) {
    single.badge = BonusIndicator::Build(parent, "SingleExample");
    single.badge->GetNode().SetPosition({-110, 0});
    single.multipliers = {10};
    multi.badge = BonusIndicator::Build(parent, "MultiExample");
    multi.badge->GetNode().SetPosition({110, 0});
    multi.multipliers = {2, 4, 6};
    ResetToBrown();
}

void BonusInfoDemoController::ResetToBrown() {
    for (Example* example : {&single, &multi}) {
        BonusIndicator& badge = *example->badge;
        // Killing the swap first keeps its callback from turning the pictures green again after
        // Setup has made them brown.
        Tweens::Kill(*badge.numberHolder);
        badge.Setup(example->multipliers, brown, false);
        badge.GetNode().SetActive(true);
    }
}

// A call during a running demo starts it over. With the default delays the single badge turns
// after 0.6 seconds and the triple one after 0.75.
void BonusInfoDemoController::PlayDemoOnce() {
    pendingStart.Cancel();
    ResetToBrown();
    pendingStart = After(
        this, startDelay,
        [this] {
            Animate(single);
            // The same timer takes over for the second step, so one Cancel stops whichever step is
            // still waiting.
            pendingStart = After(this, staggerBetween, [this] { Animate(multi); }, TimeBase::Real);
        },
        TimeBase::Real);
}

void BonusInfoDemoController::Animate(Example& example) {
    BonusIndicator& badge = *example.badge;
    badge.AnimateToGreen(green, scaleOutDuration, scaleInDuration, {});
    // The swap takes 0.18 + 0.22 = 0.4 seconds by default, so the glow outlasts it by a tenth of a
    // second. This timer is not held in pendingStart, and cancelling that does not stop it.
    After(this, BGresetDelay, [glow = badge.backgroundAnimObject] {
        if (glow) glow->SetActive(false);
    });
}

void BonusInfoDemoController::ResetForNextOpen() {
    pendingStart.Cancel();
    ResetToBrown();
}

} // namespace Platform::Games::ML_JEVO
