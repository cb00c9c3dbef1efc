/*
 * Measures two text costs: changing a label's text and rebuilding the batches, and fetching glyphs
 * from the atlas. Each figure returns the median in the unit that its name ends with.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Bench.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"

namespace Engine {
namespace {

const BenchFigure counting("countingLabelMicroseconds", 20, [] {
    Renderer::SetBuildsBatches(false);
    Scene& scene = Scene::Create("Counting");
    const TextStyle gold{
        .font = Font::Display, .size = 90, .gradient = GoldGradient, .outline = {0.1f}, .shadow = {Color::Black}};
    Label& label = scene.Root().AddChild("Win", {.size = {400, 100}}).Add<Label>("", gold);
    int cents = 1'000'000;
    const double seconds = MedianSeconds(2000, [&] {
        // Adding 37 changes the last digits on each pass, so no text equals the one before. The
        // first is "10000.37".
        cents += 37;
        label.SetText(fmt::format("{}.{:02}", cents / 100, cents % 100));
        Renderer::BuildBatches();
    });
    scene.Unload();
    return seconds * 1e6;
});

const BenchFigure newGlyph("newGlyphMilliseconds", 1, [] {
    const FontFace& face = Fonts::Primary(Font::Bold);
    std::vector<ShapedGlyph> alphabet;
    face.Shape(U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", false, alphabet);
    std::size_t next = 0;
    // Shaping is done beforehand and stays out of the timing. With as many samples as glyphs, each
    // entry is requested once.
    return 1e3 *
           MedianSeconds(int(alphabet.size()), [&] { GlyphAtlas::Get(face, alphabet[next++ % alphabet.size()].id); });
});

} // namespace
} // namespace Engine
