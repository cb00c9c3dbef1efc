/*
 * Turns an archive's JSON manifest into a bundle's tables, then gives its sequences, glyph sheets
 * and rigs their sprites. `Read` leads to `ReadManifest`, which gathers the places of each page's
 * sprites, plans the pages, makes their textures and only then makes the sprites. Page, sound and
 * film data is reached through readers that share the archive and so keep it alive. The helpers
 * throw on a bad value, and `Read` turns a `JsonError` into a failure. `Link` has to follow
 * `Read`, since until then those three kinds hold only sprite names.
 */
#include "engine/content/BundleContents.h"

#include "engine/base/Log.h"
#include "engine/content/Archive.h"
#include "engine/content/DrawnPages.h"
#include "engine/content/Fields.h"

namespace Engine {
namespace {

using namespace Fields;
using SharedArchive = std::shared_ptr<const Archive>;

constexpr int supportedFormat = 1;
constexpr int maxSide = 4096;
// Eight pages of 4096x4096 come to exactly this many, and a ninth is refused.
constexpr std::int64_t maxPagePixels = 128 << 20;

// Checks that the entry exists while the manifest is read, so a wrong name fails then and not at
// first use. The reader holds its own copy of the name and a share of the archive, so it does not
// depend on the manifest afterwards.
std::function<Result<std::string>()> EntryReader(const SharedArchive& archive, const Json& described) {
    std::string file = Text(described.At("file"));
    Require(archive->Has(file), "it names a file that the bundle lacks");
    return [archive, file] { return archive->Read(file); };
}

int Side(const Json& value) {
    const int pixels = value.AsInt();
    Require(pixels > 0 && pixels <= maxSide, "a picture has an impossible size");
    return pixels;
}

/// The pixels of the picture on the page: a whole number of them, inside it.
PixelRect SpritePixels(const Json& sprite, Vec2 pageSize) {
    // `rect` is x, y, width and height. With [9, 0, 8, 8] on a page of 16x8 the right edge is 17,
    // the intersection cuts it to 16, and the two rectangles differ, so it fails.
    const Vec2 corner = Pair(sprite.At("rect")), size = Pair(sprite.At("rect"), 2);
    const Rect pixels{corner, corner + size};
    Require(!pixels.IsEmpty() && pixels.Intersection({{0, 0}, pageSize}) == pixels, "a sprite is off its page");
    Require(corner == glm::floor(corner) && size == glm::floor(size), "a sprite's pixels are not whole");
    // The checks above make these casts exact.
    return {int(corner.x), int(corner.y), int(size.x), int(size.y)};
}

/// The pixels that the screen draws a picture with, where the bundle says that the reference window draws it with
/// fewer than its own.
PagePiece PieceOf(const Json& sprite, PixelRect pixels) {
    PagePiece piece{pixels, pixels.width, pixels.height};
    const Json* drawn = sprite.Find("drawn");
    if (!drawn) return piece;
    const Vec2 reference = Pair(*drawn);
    Require(reference.x >= 1 && reference.y >= 1, "a drawn size is impossible");
    const float scale = DrawnSizes::ScreenScale();
    // 20x10 at a scale of 4/3 gives 26.7 and 13.3, so 27x13; at 4 it would be 80x40 and is held to
    // the picture's own 40x20. The upper bound is at least 1, because `SpritePixels` refuses an
    // empty place, and `PageLayout::Plan` throws on a piece larger than its picture.
    piece.width = std::clamp(int(std::lround(reference.x * scale)), 1, pixels.width);
    piece.height = std::clamp(int(std::lround(reference.y * scale)), 1, pixels.height);
    return piece;
}

/// Each page's pictures, one piece for each place on it that sprites show: of two sprites in one place, the larger.
struct PagePieces {
    std::vector<PagePiece> pieces;
    /// For each of the page's sprites, the piece that it shows.
    std::map<std::string, std::size_t, std::less<>> pieceOf;

    // Merges only places that are exactly equal; ones that merely overlap stay separate pieces.
    // Two sprites in one place, drawn at 20x10 and 30x8, share a piece of 30x10, and a sprite with
    // no drawn size brings the full size of the place.
    void Add(const std::string& name, PagePiece piece) {
        const auto same = std::ranges::find(pieces, piece.from, &PagePiece::from);
        if (same == pieces.end()) {
            // Pieces are only appended, so an index stays right as more are added.
            pieceOf[name] = pieces.size();
            pieces.push_back(piece);
            return;
        }
        same->width = std::max(same->width, piece.width);
        same->height = std::max(same->height, piece.height);
        pieceOf[name] = std::size_t(same - pieces.begin());
    }
};

// The texture has the manifest's size when the page is kept and the layout's when it is made anew,
// so the places of its sprites must be in the pixels of whichever applies.
std::shared_ptr<Texture> ReadPage(const SharedArchive& archive, const Json& page, const PagePieces& contents,
                                  const std::optional<PageLayout>& layout) {
    const auto decode = [read = EntryReader(archive, page)]() -> Result<Bitmap> {
        const Result<std::string> file = read();
        if (!file) return Failure{file.Error()};
        return Bitmap::Decode(*file);
    };
    const int width = Side(page.At("width")), height = Side(page.At("height"));
    if (!layout) return Texture::CreateReloadable(width, height, decode);
    // Made on the worker that decodes the page, each time that it is decoded.
    const auto remake = [decode, layout = *layout, pieces = contents.pieces, width, height]() -> Result<Bitmap> {
        Result<Bitmap> page = decode();
        if (!page) return page;
        // The layout was planned from the stated size, and `Make` throws on a piece outside the
        // page, so a mismatch ends here as a failure instead.
        if (page->width != width || page->height != height) return Failure{"A page is not of its stated size."};
        return layout.Make(*page, pieces);
    };
    return Texture::CreateReloadable(layout->width, layout->height, remake);
}

// `pixels` is the place on the page as it is made, while `size` comes straight from the manifest,
// so a picture made with fewer pixels keeps its size.
Sprite ReadSprite(const std::string& name, const Json& sprite, const std::shared_ptr<Texture>& page, PixelRect pixels) {
    SpriteBorder border;
    if (const Json* sides = sprite.Find("border"))
        border = {Number(sides->At(0)), Number(sides->At(1)), Number(sides->At(2)), Number(sides->At(3))};
    const Rect place{{pixels.x, pixels.y}, {pixels.x + pixels.width, pixels.y + pixels.height}};
    return Sprite(page, place, Pair(sprite.At("size")), border, name);
}

// Keeps the sprite names for `Link` to resolve. Fields that a frame leaves out give offset 0,
// scale 1, rotation 0, a white tint and flash 0.
BundleContents::Sequence ReadSequence(const Json& described) {
    BundleContents::Sequence sequence;
    sequence.rate = Number(described.At("fps"));
    for (const Json& frame : described.At("frames").Items()) {
        const SpritePose pose{.offset = {Number(frame["x"], 0), Number(frame["y"], 0)},
                              .scale = {Number(frame["scaleX"], 1), Number(frame["scaleY"], 1)},
                              .rotation = Number(frame["rotation"], 0),
                              .tint = frame.Has("tint") ? Colour(frame["tint"]) : Color::White,
                              .flash = Number(frame["flash"], 0)};
        sequence.frames.push_back({Text(frame.At("sprite")), pose});
    }
    return sequence;
}

// The glyph sheet gets its characters here and its sprites in `Link`, through the same pointer.
BundleContents::Sheet ReadSheet(const Json& described) {
    BundleContents::Sheet sheet{{}, std::make_shared<GlyphSheet>()};
    sheet.glyphs->characters = described["characters"].AsString();
    for (const Json& name : described.At("sprites").Items()) sheet.spriteNames.push_back(Text(name));
    return sheet;
}

// Goes through the sprites twice: a page's layout needs all of the page's pieces first, and a
// sprite needs the finished layout to know its place.
BundleContents ReadManifest(const SharedArchive& archive, const Json& manifest) {
    Require(manifest["format"].AsInt() == supportedFormat, "its format is not supported");
    BundleContents contents;
    for (const Json& scene : manifest["scenes"].Items()) contents.scenes.push_back(Text(scene));

    const std::vector<Json>& pages = manifest["pages"].Items();
    std::int64_t pagePixels = 0;
    for (const Json& page : pages) {
        // Summed from the stated sizes, before any page is decoded.
        pagePixels += std::int64_t(Side(page.At("width"))) * Side(page.At("height"));
        Require(pagePixels <= maxPagePixels, "its pictures are too large");
    }
    std::vector<PagePieces> onPage(pages.size());
    // Points into the manifest, which the caller keeps for the length of this call.
    BundleContents::Table<std::pair<std::size_t, const Json*>> spritePages;
    for (const auto& [name, sprite] : manifest["sprites"].Members()) {
        const std::size_t page = Index(sprite.At("page"), pages.size());
        const Vec2 pageSize{Side(pages[page].At("width")), Side(pages[page].At("height"))};
        onPage[page].Add(name, PieceOf(sprite, SpritePixels(sprite, pageSize)));
        spritePages[name] = {page, &sprite};
    }
    std::vector<std::optional<PageLayout>> layouts;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        layouts.push_back(
            PageLayout::Plan(Side(pages[page].At("width")), Side(pages[page].At("height")), onPage[page].pieces));
        contents.pages.push_back(ReadPage(archive, pages[page], onPage[page], layouts.back()));
    }
    for (const auto& [name, where] : spritePages) {
        const auto [page, sprite] = where;
        const std::size_t piece = onPage[page].pieceOf.at(name);
        // `places` follows the order of `pieces`, so one index serves both. On a page that is
        // kept, the picture stays where the bundle put it.
        const PixelRect pixels = layouts[page] ? layouts[page]->places[piece] : onPage[page].pieces[piece].from;
        contents.sprites[name] = ReadSprite(name, *sprite, contents.pages[page], pixels);
    }

    for (const auto& [name, color] : manifest["palette"].Members()) contents.palette[name] = Colour(color);
    for (const auto& [name, frames] : manifest["sequences"].Members()) contents.sequences[name] = ReadSequence(frames);
    for (const auto& [name, sheet] : manifest["glyphSheets"].Members()) contents.glyphSheets[name] = ReadSheet(sheet);
    for (const auto& [name, rig] : manifest["rigs"].Members()) contents.rigs[name] = RigData::Read(name, rig);
    // A sound's entry has to exist, but its data is not looked at here.
    for (const auto& [name, sound] : manifest["sounds"].Members())
        contents.sounds[name] = AudioClip({name, Seconds(sound.At("duration")), EntryReader(archive, sound)});
    for (const auto& [name, film] : manifest["films"].Members())
        contents.films[name] = Film({name, Seconds(film.At("duration")), Side(film.At("width")),
                                     Side(film.At("height")), EntryReader(archive, film)});
    return contents;
}

} // namespace

// Only `JsonError` is caught, so a check on the manifest has to throw that type to end as a
// failure.
Result<BundleContents> BundleContents::Read(std::shared_ptr<const Archive> archive) {
    const Result<std::string> text = archive->Read("manifest.json");
    if (!text) return Failure{text.Error()};
    const Result<Json> manifest = Json::Parse(*text);
    if (!manifest) return Failure{"The manifest is unreadable: " + manifest.Error()};
    try {
        return ReadManifest(archive, *manifest);
    } catch (const JsonError& error) {
        return Failure{fmt::format("The manifest is unusable: {}", error.what())};
    }
}

void BundleContents::Link(const std::function<Sprite(std::string_view)>& builtIn) {
    // A second call would append the sprites of sequences and glyph sheets again.
    if (std::exchange(linked, true)) return;
    // The bundle's own sprite wins over a built-in one of the same name. A name found in neither
    // is logged and gives an empty sprite.
    const auto find = [&](const std::string& name, const std::string& user) {
        const auto own = sprites.find(name);
        const Sprite sprite = own != sprites.end() ? own->second : builtIn(name);
        if (!sprite) Log::Fault("[Assets] \"{}\" uses the sprite \"{}\", which does not exist.", user, name);
        return sprite;
    };

    for (auto& [name, sequence] : sequences) {
        // Takes the names out of the sequence as it resolves them. A missing sprite is still
        // appended, so later frames keep their index.
        for (const auto& [spriteName, pose] : std::exchange(sequence.frames, {})) {
            const Sprite sprite = find(spriteName, name);
            sequence.sprites.push_back(sprite && pose != SpritePose{} ? sprite.WithPose(pose) : sprite);
        }
    }
    for (auto& [name, sheet] : glyphSheets)
        for (const std::string& spriteName : sheet.spriteNames) sheet.glyphs->sprites.push_back(find(spriteName, name));
    for (auto& [name, rig] : rigs)
        for (RigData::Skin& skin : rig->skins)
            for (auto& [id, attachment] : skin.attachments) attachment.sprite = find(attachment.spriteName, name);
}

} // namespace Engine
