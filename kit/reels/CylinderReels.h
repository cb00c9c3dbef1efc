#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/reels/CylinderOptions.h"
#include "kit/reels/ReelView.h"
#include "kit/reels/StripMotion.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SpriteDigits.h"

namespace Kit {

/// One reel's strip of a cylinder: images spaced evenly about its origin, the lower of the middle two on the pay line
/// when the strip rests on a symbol, that turn and bend by their distance from the line. `CylinderReels` is made of
/// them; a cylinder of a game's own takes them as they are. A strip must not move while it turns: its passes are
/// counted on it.
struct CylinderStrip {
    Ref<Node> strip;
    std::vector<Ref<Image>> images;
    /// The id drawn on each image; -1 for none.
    std::vector<int> ids;
    /// How hard it is bent, from 0 for flat to 1.
    float curve = 1;
    /// 1 for the left reel, -1 for the right one and 0 for a reel that is not pulled in.
    float side = 0;
    /// The passes finished since it began to turn.
    int cycles = 0;
    Tween motion;
    /// The routine that lands it, for reels that land each strip on a routine of its own.
    RoutineHandle landing;

    /// A strip in `window` of `count` images "Cell0", "Cell1"... of `size`, `pitch` apart.
    static CylinderStrip Build(Node& window, int count, Vec2 size, float pitch);
    /// The image on the pay line when the strip rests on a symbol.
    int LineImage() const { return int(images.size()) / 2; }
    /// Draws `id` on an image with `sprite`; an image without one shows nothing, rather than a flat square.
    void Draw(int image, int id, Sprite sprite);
    /// Spaces the images `pitch` apart, the middle of the strip at its origin.
    void Space(float pitch);
    /// Turns it endlessly at `speed` over `travel`, counting its passes.
    void Turn(float travel, float speed);
    /// Calls `turn` after `delay` on `owner`'s clock, at once without one, its passes counted from none. The wait is
    /// its `motion`, so that what stops the strip stops the wait too.
    void TurnAfter(Owner owner, float delay, std::function<void()> turn);
    /// Calls `onTap` with the row, from 0, when one of `rows` images from `first` on is tapped.
    void TakeTaps(Owner owner, int first, int rows, const std::function<void(int row)>& onTap) const;
    /// What a tap on the image that shows a row of the column at rest tells the round: the id drawn there and the
    /// image, the card shifted a little away from the line where `offsetsRows` (a symbol on the line, neighbours
    /// above and below it).
    SymbolTap TapOf(int column, int row, int image, bool offsetsRows) const;
    /// Stops it where it stands: its motion and any tween on the strip.
    void Halt();
    /// Lands it on `rest` on `owner`'s clock, from two `pitch` above, with the quick landing or the normal one.
    void Land(Component& owner, float rest, float pitch, const CylinderStop& stop, bool quick);
    /// Bends its images by their distance from the pay line, which the line image meets when the strip rests at
    /// `rest`.
    void Bend(const CylinderCurve& shape, float rest) const;
};

/// The last reel of a landing held under its tension frame; times are seconds from the landing's start.
struct CylinderTension {
    /// When the frame shows, and how long after that the held reel begins to stop.
    float at = 0;
    float hold = 2;
    /// How many times as fast the held reel turns meanwhile; one below 0 stands.
    float speed = 1;
    /// The frame goes as the held reel begins to stop, rather than staying until the landing ends.
    bool endsAtStop = false;
};

/// Cylinder strips that stop one after another: each stop begins `stagger` after the one before and the last takes
/// `settle` to rest, unless a `tension` holds the last one back. Times are seconds.
struct CylinderLanding {
    int count = 3;
    float stagger = 0.12f;
    float settle = 0.5f;
    std::optional<CylinderTension> tension = {};

    /// From the landing's start to the last reel at rest.
    float Seconds() const;
};

/// Starts `plan` on `owner`'s clock, each strip (`strip` of a column) on its `landing` routine: `stop` lands a column
/// as its turn comes, and `showTension` shows the tension frame, and hides it where the plan says. Gives the seconds
/// that the landing takes.
float LandInTurn(Component& owner, const CylinderLanding& plan, const std::function<CylinderStrip&(int)>& strip,
                 const std::function<void(int column)>& stop, const std::function<void(bool shown)>& showTension);

/// Three rows on strips that turn as cylinders, with one pay line across the middle row. Each reel stops with an
/// overshoot on a time of its own, without waiting for its motion; all winning cells play at once under the total,
/// written in the glyphs of the sheet "digits". It plays the cues "spin-loop", "reel-stop" (twice for a reel that
/// shows the wild), "tension" and "win".
///
///     CylinderReels& reels = CylinderReels::Build(*client.board, *client.audio, {.fill = {.straddledBlank = 0}});
class CylinderReels : public ReelView {
public:
    /// Centred in `parent`, with the drums' faces, their shading and the pay line; the frame around them is the game's.
    template <class Reels = CylinderReels>
    static Reels& Build(Node& parent, GameAudio& audio, const CylinderOptions& options = {}) {
        const float width = float(options.reelCount) * (options.reelSize.x + options.reelGap) - options.reelGap;
        Node& area = parent.AddChild("Reels", {.size = {width, options.reelSize.y}});
        Reels& made = area.Add<Reels>(area, audio, options);
        made.Assemble(area);
        return made;
    }
    /// `Build` assembles it.
    CylinderReels(Node& area, GameAudio& audio, const CylinderOptions& options);

    /// Ignored unless every column has three entries.
    void SetInitialMatrix(const Matrix& matrix) override;
    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    void Hurry() override { isHurried = true; }
    /// Every strip stands at once where the last stop left it, its images as they were drawn.
    Routine Cancel(Matrix resting) override;
    /// In autoplay one loop of every cell, then the total shrinks away; otherwise the cells loop until the next spin.
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;

    /// The next landing stops the last reel `tensionSpinExtraDuration` late, under its tension frame.
    void SetTension(bool on) { pendingTension = on; }
    /// Every cell whose id in the answer is one of `ids` plays its frames `loops` times; one without frames is done.
    Routine AnimateAll(std::set<int> ids, int loops);
    /// Ends any presentation and hides the tension frame and its sound.
    virtual void DisableAllOverlays();

    /// The frame around the last reel, for its delayed stop; hidden at rest.
    Node& TensionFrame() const { return *tensionFrame; }
    /// How hard a reel is bent, from 0 for flat to 1.
    float CurveOf(int column) const { return reels.at(column).curve; }
    Node& StripOf(int column) const { return *reels.at(column).strip; }
    /// Where a reel rests for its column: on the middle image, or between two for a straddled blank.
    float GetTargetYForResult(const std::vector<int>& column) const;

protected:
    /// When a column's ids are drawn: as the strip is built, with the first matrix, or as the reel lands.
    enum class FillTime { Built, First, Landing };

    // The steps of a cylinder of a game's own look and rules, in the order in which the reels meet them.

    /// A reel's window at `at`, which its strip turns in.
    virtual Node& BuildWindow(Node& area, int column, Vec2 at);
    /// What stands over the strips: the shading, the pay line, the tension frame (`tensionFrame`) and the wins'.
    virtual void BuildOverlays(Node& area);
    /// Draws a column's ids and what passes by and stands beyond the window; built, a column has none.
    virtual void Fill(int column, const std::vector<int>& ids, FillTime when);
    /// Whether a landing can show the matrix; otherwise it throws.
    virtual bool Fits(const Matrix& matrix) const { return IsWhole(matrix); }
    virtual float SpinSpeed() const { return options.spinSpeed; }
    /// The landing of so many reels: quick, at the turbo speed or normal, and whether `SetTension` asked for one.
    virtual CylinderLanding PlanLanding(int count, bool quick, bool turbo, bool tension) const;
    /// A wild lands with a second stop.
    virtual bool IsWild(int id) const { return id == setup.wildSymbolId; }
    /// A tap on the row of a column.
    virtual void OnSymbolClicked(int column, int row);
    /// A winning cell whose symbol has no frames, a blank among them: by default it shows as it stands. A game may
    /// `PulseStill` it.
    virtual void ShowFramelessWin(int /*column*/, int /*row*/, bool /*looping*/) {}
    /// The scale of a win box over the cell that it covers: by default the box's own.
    virtual float BoxScale(const Image& /*cell*/) const { return 1; }
    /// The cell's box swells and sinks a still copy of its symbol at `staticSymbolBoxScale`, twice and then the cell
    /// shows again, or until the next spin while `looping`.
    void PulseStill(int column, int row, bool looping);
    CylinderStrip& Strip(int column) { return reels.at(column); }
    const CylinderOptions options;
    /// Where a strip rests with a symbol on the pay line: half its pitch up; and with a straddled blank's gap on it.
    const float case1StopY, case2StopY = 0;
    const Ref<GameAudio> audio;
    Ref<Node> tensionFrame;

private:
    struct Reel : CylinderStrip {
        Tween settle;
        std::optional<float> bentAt;
        float bentCurve = -1;
    };
    struct WinBox {
        Ref<Node> node;
        Ref<ImageAnimation> frames;
        Ref<Image> still;
        Vec2 home;
        float baseScale = 1;
        /// The strip image under it.
        Ref<Image> covered;
        /// Told when the box is let go, whether its loops have played or not.
        std::function<void()> onDone;
    };

    void Assemble(Node& area);
    void LateUpdate() override;
    void BuildReel(Node& area, int column);
    void BuildWinBoxes(Node& area);
    bool IsWhole(const Matrix& matrix) const;
    bool ShowsMiddle(const std::vector<int>& column) const;
    void SetImageSymbol(Reel& reel, int image, int id);
    static void ShowIfDrawn(Image& picture);
    /// Spaces the strip for what its pay line shows (`UpdateReelSpacing`), then `Fill`s it.
    void SetReelSymbols(int column, const std::vector<int>& ids, FillTime when);
    void UpdateReelSpacing(Reel& reel, const std::vector<int>& ids) const;
    /// A landing begun again goes on at the reels' own speed, its tension frame gone unless it keeps it.
    void CancelActiveStopSequence(bool keepsTension);
    void StartReelCycle(int column);
    void StopSingleReel(int column, bool quickMotion);
    void ShowTension();
    void HideTension();
    void Bend(Reel& reel, bool force);

    WinBox* BoxFor(int column, int row);
    /// Hides the still symbol under the box and shows the box; false when the cell has nothing to play.
    bool Cover(int column, int row, bool looping, std::function<void()> onLoop, int loops);
    void Uncover(WinBox& box);
    /// The strip image that shows a row of a column as the reel stands.
    int ImageOf(int column, int row) const;
    void PulseStill(WinBox& box, Image& cell, bool looping);
    void KillWinTweens();
    void ShowTotal(double total);
    Routine HideTotal();

    std::vector<Reel> reels;
    /// By column, then box.
    std::vector<std::vector<WinBox>> winBoxes;
    Ref<Node> winAnimationParent, totalWin;
    SpriteDigits phase1TotalWinText;
    RoutineHandle hidingTotal;
    bool isHurried = false;
    bool pendingTension = false;
};

} // namespace Kit
