#pragma once

// The bonus badge of one betting area, and the animated example of two badges on the rules page.
//
// The bonus indicators' controller owns one `BonusIndicator` per bet option: it calls `Setup` with the multipliers
// announced when betting closes, `AnimateToGreen` when the area wins and `HideAllRows` when the badge goes. The room
// menu calls `BonusInfoDemoController::PlayDemoOnce` the first time its rules page opens, and `ResetForNextOpen` when
// it has closed.

#include "kit/Kit.h"

namespace Platform::Games::ML_JEVO {
using namespace Kit;

/// The pictures of one colour of the badges.
struct BonusSprites {
    std::vector<Sprite> digits;
    Sprite multiplier, background, dot;
    /// "bonus/brown" or "bonus/green" of the bundle.
    static BonusSprites Named(std::string_view prefix);
};

/// One place of a row, and what it shows, so that a colour swap finds the same character in the other colour.
struct IndicatorCharacter {
    Ref<Image> image;
    int digitIndex = -1;
    bool isDotSprite = false;

    void Show(const Sprite& sprite, int digit, bool dot);
};

/// One row of a badge: the multiplication sign and up to four characters.
struct IndicatorRow {
    Ref<Node> rowObject;
    Ref<LinearLayout> layoutGroup;
    IndicatorCharacter multiplierImage;
    std::array<IndicatorCharacter, 4> numbers;

    void Show() const { rowObject->SetActive(true); }
    void Hide();
};

class BonusIndicator : public Component {
public:
    /// A badge of up to three rows, hidden, under `parent`.
    static BonusIndicator& Build(Node& parent, std::string name);

    void Setup(const std::vector<int>& multipliers, const BonusSprites& sprites, bool isWonState);
    /// Multipliers with at most one decimal; its point is the green dot when `isWonState` is set.
    void Setup(const std::vector<double>& multipliers, const BonusSprites& sprites, const Sprite& greenDot,
               bool isWonState);
    void AnimateToGreen(const BonusSprites& green, float scaleOutDuration, float scaleInDuration,
                        std::function<void()> onComplete);
    void HideAllRows();
    void EnableBackgroundAnim() const;
    Node* GetRowTransform(int index) const;

    std::string betOption;
    bool isWon = false;

    Ref<Image> mainBgImage;
    Ref<Node> backgroundAnimObject, numberHolder;
    std::array<IndicatorRow, 3> allRows;

private:
    void Prepare(std::size_t count, const Sprite& background);
    void PlaceSign(IndicatorRow& row, std::size_t rowCount, const Sprite& sign) const;
    void FillWhole(IndicatorRow& row, std::size_t rowCount, int multiplier, const BonusSprites& sprites) const;
    void FillDecimal(IndicatorRow& row, std::size_t rowCount, double multiplier, const BonusSprites& sprites,
                     const Sprite& dot) const;
    static void ShowDigit(IndicatorCharacter& place, char character, const BonusSprites& sprites);

    std::optional<float> originalNumberHolderHeight;
};

/// Two example badges that turn from brown to green, as a won bonus does.
class BonusInfoDemoController : public Component {
public:
    /// Builds the examples, a one-row "×10" and a three-row "×2 ×4 ×6", into `parent`.
    explicit BonusInfoDemoController(Node& parent);

    void PlayDemoOnce();
    void ResetForNextOpen();

    float startDelay = 0.6f;
    float scaleOutDuration = 0.18f;
    float scaleInDuration = 0.22f;
    float staggerBetween = 0.15f;
    float BGresetDelay = 0.5f;

private:
    struct Example {
        Ref<BonusIndicator> badge;
        std::vector<int> multipliers;
    };
    void ResetToBrown();
    void Animate(Example& example);

    Example single, multi;
    BonusSprites brown, green;
    Timer pendingStart;
};

} // namespace Platform::Games::ML_JEVO
