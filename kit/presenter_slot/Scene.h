#pragma once

#include "kit/presenter_slot/Round.h"
#include "kit/widgets/SpriteDigits.h"

namespace Kit::Presenter {

/// The screen of a presenter-style client: the slot client's options as these games share them, with the game's own
/// cues first, so that they replace any of the same name.
Slot::ClientOptions StandardClient(std::vector<Cue> cues);
/// A jackpot's amount as the server writes it, in the characters of the jackpot glyphs: "$", the whole part grouped by
/// thousands, and the decimals as they came; anything else is dropped, and nothing reads "$0.00". "1234.5" gives
/// "$1,234.5".
std::string JackpotAmount(const std::string& value);
/// The characters of a jackpot glyph sheet, in the order of its pictures: the digits, the point, the thousands'
/// separator and the currency.
inline constexpr std::string_view jackpotGlyphs = "0123456789.,$";
/// The jackpot readouts of both layouts in the pictures of that glyph sheet, their amounts as `JackpotAmount` writes
/// them.
void DrawJackpotsInGlyphs(const Slot::Client& client, std::string_view sheetName);
/// Strip reels that stop 0.6 s apart (0.2 s at turbo, all at once when quick), each line's amount on its first cell.
StripOptions StandardReelLook();

/// The base game's backdrop with the free games' over it: exactly one shows, and a switch crosses from one to the
/// other.
class BackgroundSwitch : public Component {
public:
    explicit BackgroundSwitch(Image& freeBackdrop);

    /// The free games' backdrop fades in over the base one, or out of it, over `backgroundFadeDuration`; the tween
    /// ends as the new one stands whole, for a caller that waits for it.
    Tween SwitchBackground(bool freeSpin);
    /// The one backdrop of that kind at once, the running fade cut off.
    void ApplyBackgroundVisibility(bool freeSpin);
    bool IsFreeSpinBackground() const { return isFreeSpinBackground; }

    float backgroundFadeDuration = 0.5f;

private:
    Ref<Image> freeBackdrop;
    bool isFreeSpinBackground = false;
};

/// What the shared steps built, for the game's own to go on from.
struct Stage {
    Slot::Client client;
    /// Hidden; the free games show it over the base backdrop.
    Ref<Image> freeBackdrop;
    /// Crosses between the two backdrops.
    Ref<BackgroundSwitch> background;
};

/// The client with its guide page, the caption over the line count, the free games' backdrop, the reels' frame and
/// the portrait jackpots' float.
Stage BuildStage(Node& root, const Slot::ClientOptions& options);

/// The stage's reels, in the frame.
template <class Reels = SlotView> Reels& BuildReels(const Stage& stage, const StripOptions& look) {
    return StripReels::Build<Reels>(*stage.client.board, *stage.client.audio, look);
}

} // namespace Kit::Presenter
