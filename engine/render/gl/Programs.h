#pragma once

#include <cstdint>
#include <map>

namespace Engine::Render {

/// The one shader, compiled on demand for each set of features that is asked for.
class Programs {
public:
    struct Variant {
        /// `Feature` bits that every quad has; ignored when `general`.
        unsigned features = 0;
        /// Reads each quad's features and texture units from its vertices. Otherwise the picture is on unit 0 and the
        /// painted mask on unit 1.
        bool general = false;
        /// Discards where the coverage is under a half.
        bool forStencil = false;

        auto operator<=>(const Variant&) const = default;
    };

    Programs() = default;
    Programs(const Programs&) = delete;
    ~Programs();

    /// Makes the variant current, mapping pixels to clip space as `pixel * scale + offset`. Throws when it does not
    /// compile.
    void Use(Variant variant, const float (&scaleAndOffset)[4]);

    /// Counts the variant, if it is compiled, as used by this frame without drawing with it: a frame that draws only
    /// some of the screen still shows the rest.
    void MarkUsed(Variant variant);

    /// Starts a frame drawn at `now`, in real time, for `LetGoOfUnused`.
    void StartFrame(double now);
    /// Deletes the programs that no frame has used for `seconds`, over at least `frames` drawn frames: those of a
    /// screen that is gone, whose compiled code the driver holds. A still screen draws no frames, and so keeps its own.
    /// Tells whether it deleted any.
    bool LetGoOfUnused(double seconds, int frames);

private:
    struct Program {
        unsigned handle;
        int viewLocation;
        double usedAt = 0;
        std::uint64_t usedInFrame = 0;
    };
    static Program Compile(Variant variant);

    std::map<Variant, Program> programs;
    double frameStartedAt = 0;
    std::uint64_t frame = 0;
};

} // namespace Engine::Render
