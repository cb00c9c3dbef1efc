#include "engine/content/BundleContents.h"

#include "engine/base/Log.h"
#include "engine/content/Archive.h"
#include "engine/content/Fields.h"

namespace Engine {
namespace {

using namespace Fields;
using SharedArchive = std::shared_ptr<const Archive>;

constexpr int supportedFormat = 1;
constexpr int maxSide = 4096;
constexpr std::int64_t maxPagePixels = 128 << 20;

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

std::shared_ptr<Texture> ReadPage(const SharedArchive& archive, const Json& page) {
    const auto decode = [read = EntryReader(archive, page)]() -> Result<Bitmap> {
        const Result<std::string> file = read();
        if (!file) return Failure{file.Error()};
        return Bitmap::Decode(*file);
    };
    return Texture::CreateReloadable(Side(page.At("width")), Side(page.At("height")), decode);
}

Sprite ReadSprite(const std::string& name, const Json& sprite, const std::vector<std::shared_ptr<Texture>>& pages) {
    const std::shared_ptr<Texture>& page = pages[Index(sprite.At("page"), pages.size())];
    const Vec2 corner = Pair(sprite.At("rect"));
    const Rect pixels{corner, corner + Pair(sprite.At("rect"), 2)};
    Require(!pixels.IsEmpty() && pixels.Intersection({{0, 0}, page->Size()}) == pixels, "a sprite is off its page");

    SpriteBorder border;
    if (const Json* sides = sprite.Find("border"))
        border = {Number(sides->At(0)), Number(sides->At(1)), Number(sides->At(2)), Number(sides->At(3))};
    return Sprite(page, pixels, Pair(sprite.At("size")), border, name);
}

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

BundleContents::Sheet ReadSheet(const Json& described) {
    BundleContents::Sheet sheet{{}, std::make_shared<GlyphSheet>()};
    sheet.glyphs->characters = described["characters"].AsString();
    for (const Json& name : described.At("sprites").Items()) sheet.spriteNames.push_back(Text(name));
    return sheet;
}

BundleContents ReadManifest(const SharedArchive& archive, const Json& manifest) {
    Require(manifest["format"].AsInt() == supportedFormat, "its format is not supported");
    BundleContents contents;
    for (const Json& scene : manifest["scenes"].Items()) contents.scenes.push_back(Text(scene));

    std::int64_t pagePixels = 0;
    for (const Json& page : manifest["pages"].Items()) {
        const Texture& texture = *contents.pages.emplace_back(ReadPage(archive, page));
        pagePixels += texture.Width() * texture.Height();
        Require(pagePixels <= maxPagePixels, "its pictures are too large");
    }

    for (const auto& [name, color] : manifest["palette"].Members()) contents.palette[name] = Colour(color);
    for (const auto& [name, sprite] : manifest["sprites"].Members())
        contents.sprites[name] = ReadSprite(name, sprite, contents.pages);
    for (const auto& [name, frames] : manifest["sequences"].Members()) contents.sequences[name] = ReadSequence(frames);
    for (const auto& [name, sheet] : manifest["glyphSheets"].Members()) contents.glyphSheets[name] = ReadSheet(sheet);
    for (const auto& [name, rig] : manifest["rigs"].Members()) contents.rigs[name] = RigData::Read(name, rig);
    for (const auto& [name, sound] : manifest["sounds"].Members())
        contents.sounds[name] = AudioClip({name, Seconds(sound.At("duration")), EntryReader(archive, sound)});
    for (const auto& [name, film] : manifest["films"].Members())
        contents.films[name] = Film({name, Seconds(film.At("duration")), Side(film.At("width")),
                                     Side(film.At("height")), EntryReader(archive, film)});
    return contents;
}

} // namespace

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
    if (std::exchange(linked, true)) return;
    const auto find = [&](const std::string& name, const std::string& user) {
        const auto own = sprites.find(name);
        const Sprite sprite = own != sprites.end() ? own->second : builtIn(name);
        if (!sprite) Log::Fault("[Assets] \"{}\" uses the sprite \"{}\", which does not exist.", user, name);
        return sprite;
    };

    for (auto& [name, sequence] : sequences) {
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
