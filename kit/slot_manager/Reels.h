#pragma once

#include "kit/reels/ReelView.h"
#include "kit/slot_manager/Records.h"

namespace Kit::Managed {

/// How a strip turns and lands.
struct ReelMotion {
    /// A pass runs from this height to its negative.
    float loopReach = 800;
    float loopDuration = 0.27f;
    Ease loopEase = Ease::Flash;
    /// A landing runs from this height to rest.
    float settleFrom = 350;
    float settleDuration = 0.25f;
    Ease settleEase = Ease::OutBack;
    /// After a landing that is not immediate, before the next reel.
    float stopPause = 0.2f;
    /// An immediate landing that does not end the strip's pass takes this long; below 0, `settleDuration`.
    float immediateSettle = -1;
    /// A landing that is not immediate first lets the strip end its pass.
    bool endsPass = true;
    /// In turbo each reel's pass and landing take half as long as the reel's before, the first reel's half the
    /// options'; a turbo landing then does not end the pass and takes that time.
    bool halvesInTurbo = false;
};

struct ReelOptions {
    int reelCount = 3;
    int rowCount = 3;
    Vec2 cell{310, 250};
    /// From a sprite's natural size to its size at scale 1.
    float artScale = 0.64f;
    /// By symbol id, so that each picture fills its cell; 1 for any other id.
    std::vector<float> symbolScales = {};
    /// The symbol that the picture at that place of a strip, counted from the top, starts with.
    std::function<int(int index)> startSymbol = [](int) { return 0; };
    ReelMotion motion = {};
};

/// Strips of the sprites "symbol/N" that loop past a window. No picture changes while they turn but those of the
/// result, which are the ones in view at rest. Cells and ids that they lack are skipped.
class Reels : public Component {
public:
    static Reels& Build(Node& board, ReelOptions options);
    Reels(Node& window, ReelOptions options);

    /// Sets every strip looping.
    void InitializeTweening();
    void InitializeTweening(int reel, bool turbo = false);
    /// Unless it is immediate, the strip first ends its pass, and a pause follows. It settles meanwhile.
    Routine StopTweening(int reel, bool immediate, bool turbo = false);
    /// Ends when the last reel has settled.
    Routine Settle();
    /// Puts every strip to rest at once.
    void KillAllTweens();

    void Show(const SymbolGrid& grid);
    void Show(Cell cell, int symbolId);
    /// Another picture in the cell, at that scale; a tap on it then tells of `tappedAs`, or of the symbol as before.
    void ShowPicture(Cell cell, const Sprite& sprite, float scale, std::optional<int> tappedAs = {});
    /// The picture of the result at a cell that the reels have, and the id that it shows.
    Node& ResultImage(Cell cell) const { return resultImages.at(IndexOf(cell)).image->GetNode(); }
    int ShownSymbol(Cell cell) const { return resultImages.at(IndexOf(cell)).symbolId; }
    /// For while an animation stands in for the picture.
    void SetResultImageVisible(Cell cell, bool visible);

    const ReelOptions& Options() const { return options; }
    bool Has(Cell cell) const;
    bool HasSymbol(int symbolId) const { return symbolId >= 0 && symbolId < std::ssize(symbolSprites); }
    /// Row by row, in the order of `IndexOf`.
    std::vector<Cell> Cells() const;
    std::size_t IndexOf(Cell cell) const { return std::size_t(cell.row * options.reelCount + cell.col); }
    /// On the board.
    Vec2 CentreOf(Cell cell) const;
    float SymbolScale(int symbolId) const;

    Event<SymbolTap> onSymbolTapped;

private:
    struct Strip {
        Ref<Node> node;
        Tween motion;
        int passes = 0;
    };
    struct Shown {
        Ref<Image> image;
        int symbolId = 0;
    };

    void BuildStrip(Node& window, int reel);
    float TurboFactor(int reel, bool turbo) const;
    void SetSymbol(Image& image, int symbolId) const;

    ReelOptions options;
    std::vector<Sprite> symbolSprites;
    std::vector<Strip> strips;
    std::vector<Shown> resultImages;
};

} // namespace Kit::Managed
