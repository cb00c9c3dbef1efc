#pragma once

#include "Messages.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_controller/SlotController.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_QAZU {

/// One place of the grid: the symbol, its frame on a winning line, its blast and the wild's own animation.
class Slot_Item : public SlotCell {
public:
    static Slot_Item& Build(Node& node);
    Slot_Item(Image& image, Image& boder, Image& effect);

    /// A wild takes one of its pictures at random.
    void SetIcon(int symbolId) override;
    /// Emptied: no picture, id -1.
    void Empty();
    void Frame(std::optional<Color> color);
    void Blast();
    void Wild();
    void StopAnimations();

    int wildVariation = -1;

private:
    Ref<Image> boder, effect;
    Ref<ImageAnimation> blastAnim, ownAnim;
};

/// Five columns of three places whose symbols fall: out of the grid as a spin starts, in from above with the result,
/// and down onto the places that a cascade emptied.
class Reel_Controller : public Controller::SlotController {
public:
    static Reel_Controller& Build(const Cabinet& cabinet);
    Image& ReelFrame() const { return *frame; }
    using Controller::SlotController::SlotController;

    Routine StartSpin() override { return ClearReel(); }
    Routine StopSpin() override {
        return FillReelv1([this] { PlayFallSound(); });
    }
    /// Random symbols, as the game opens.
    void PopulateSlot() { ShuffleMatrix(false); }
    /// Every symbol falls out of the bottom, the top row slowest.
    Routine ClearReel();
    /// The result, already on the places, falls in column by column; `playFallAudio` as each column lands.
    Routine FillReelv1(std::function<void()> playFallAudio);
    /// Survivors fall onto the emptied places and the server's symbols drop in above them.
    Routine ReArrangeMatrix(const std::vector<std::vector<int>>& iconsToFill);

    Slot_Item* ItemAt(Place place) const { return At<Slot_Item>({place.row, place.col}); }
    bool CheckIfWild(Place place) const;
    void HighlightIconByLine(const std::vector<int>& line, int count, Color color) const;
    void StopHighlightIcon(const std::vector<int>& line) const;
    void HanldleSymbols(const std::vector<Place>& places) const;
    void HandleWildSymbols(const std::vector<Place>& places) const;
    void StopSymbolAnimation(const std::vector<Place>& places) const;

    /// The base duration of every move: 0.2 s, 0.1 s in turbo.
    float MinClearDuration() const { return state->turboMode ? 0.1f : 0.2f; }

private:
    void Start() override { PopulateSlot(); }
    int RandomId(int reel) const override;
    /// A column's landing, cut a tenth of a second after it starts.
    void PlayFallSound();

    Ref<Image> frame;
    RoutineHandle fallSoundCut;
};

} // namespace Platform::Games::SL_QAZU
