/*
 * Finds content by name in the mounted bundles and starts decoding the texture pages of what it
 * finds. A lookup goes through the mounts from the newest to the oldest, then through the built-in
 * bundles, and the public functions turn the entry into a handle or an empty value. `MountBuiltIn`
 * should come before `Mount`, because a bundle is linked against the built-in sprites once, as it
 * is mounted. The lists and sets here have no lock, so they belong to one thread.
 */
#include "engine/content/Assets.h"

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/Workers.h"
#include "engine/content/Archive.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleContents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"

#include <filesystem>
#include <set>

namespace Engine::Assets {
namespace {

struct Mounted {
    Owner owner;
    std::shared_ptr<Bundle> bundle;
    /// Its pages that the workers were asked to decode, as for the built-in ones.
    std::set<const Texture*> decodingAhead;
};

std::vector<Mounted> mounted;
std::vector<BundleContents> builtIn;

// A pointer to the member that holds the table, so that one lookup serves all kinds of content.
template <class T> using TableOf = BundleContents::Table<T> BundleContents::*;

// The result points into the table, so callers copy what they need before the contents can change.
template <class T> const T* LookIn(const BundleContents& contents, TableOf<T> table, std::string_view name) {
    const auto found = (contents.*table).find(name);
    return found == (contents.*table).end() ? nullptr : &found->second;
}

/// The built-in pages that the workers were asked to decode. In a window a page is decoded when a picture on it is
/// first looked up, which is just before it is first drawn, so that pages which nothing shows hold no pixels; the draw
/// waits for the rest of the decode, if any. Once the back end has a page, it lets go of the pixels. A game's bundle
/// is decoded the same way.
std::set<const Texture*> decodingAhead;
/// While the built-in bundles link their own sheets and sequences, which asks for no picture yet.
bool linkingBuiltIn = false;

void DecodeAhead(const Sprite& sprite, std::set<const Texture*>& asked) {
    // The insert comes last, so a page is marked as asked for only when it is really posted. A
    // page that is already marked is not posted again.
    if (!sprite || linkingBuiltIn || !Renderer::IsOnScreen() || !asked.insert(sprite.GetTexture().get()).second) return;
    // The job keeps its own pointer to the page, so the page outlives the wait in the queue even
    // if its bundle goes.
    Workers::Post(Forever(), [page = sprite.GetTexture()] { page->Decode(); });
}

// Kinds without pictures of their own, such as colours, land here and do nothing; the overloads
// for sprites, sequences and sheets are preferred where they match.
template <class T> void DecodeAhead(const T&, std::set<const Texture*>&) {}
void DecodeAhead(const BundleContents::Sequence& sequence, std::set<const Texture*>& asked) {
    // Asks for the pages of all frames at the first lookup, before the later frames are due.
    for (const Sprite& sprite : sequence.sprites) DecodeAhead(sprite, asked);
}
void DecodeAhead(const BundleContents::Sheet& sheet, std::set<const Texture*>& asked) {
    if (sheet.glyphs)
        for (const Sprite& sprite : sheet.glyphs->sprites) DecodeAhead(sprite, asked);
}

template <class T> const T* LookUpBuiltIn(TableOf<T> table, std::string_view name) {
    // Backwards, so that of two built-in bundles with the same name in them, the one whose file
    // sorts later wins.
    for (auto contents = builtIn.rbegin(); contents != builtIn.rend(); ++contents) {
        if (const T* found = LookIn(*contents, table, name)) {
            DecodeAhead(*found, decodingAhead);
            return found;
        }
    }
    return nullptr;
}

template <class T> const T* LookUp(TableOf<T> table, std::string_view name) {
    for (auto mount = mounted.rbegin(); mount != mounted.rend(); ++mount) {
        // An owner can die in the middle of a frame. Its bundle is skipped from then on, though
        // the mount is removed only at the end of the frame.
        if (const T* found = mount->owner ? LookIn(mount->bundle->Contents(), table, name) : nullptr) {
            DecodeAhead(*found, mount->decodingAhead);
            return found;
        }
    }
    return LookUpBuiltIn(table, name);
}

template <class T> T OrEmpty(const T* found) { return found ? *found : T{}; }

void ReportMissing(std::string_view kind, std::string_view name) {
    Log::Fault("[Assets] There is no {} \"{}\".", kind, name);
}

// Only reports; the empty value is still returned, so a missing name does not stop the caller.
template <class T> T Required(T found, std::string_view kind, std::string_view name) {
    if (!found) ReportMissing(kind, name);
    return found;
}

// Used for linking. It leaves the mounted bundles out, so one bundle cannot pick up a sprite of
// another that happens to be mounted.
Sprite FindBuiltInSprite(std::string_view name) { return OrEmpty(LookUpBuiltIn(&BundleContents::sprites, name)); }

/// These are installed with the client, so their checksums are left to the first read of each entry.
Result<BundleContents> ReadBuiltIn(const std::filesystem::path& file) {
    const Result<std::shared_ptr<Archive>> archive = Archive::FromFile(file);
    if (!archive) return Failure{archive.Error()};
    return BundleContents::Read(*archive);
}

// Lookups already pass over these mounts; this lets go of their bundles.
const FrameHook releaseUnowned(Phase::EndOfFrame,
                               [] { std::erase_if(mounted, [](const Mounted& mount) { return !mount.owner; }); });

} // namespace

Sprite FindSprite(std::string_view name) { return OrEmpty(LookUp(&BundleContents::sprites, name)); }
Sprite GetSprite(std::string_view name) { return Required(FindSprite(name), "sprite", name); }
// Goes through `LookUp`, so merely asking also starts the decode of the sprite's page.
bool HasSprite(std::string_view name) { return LookUp(&BundleContents::sprites, name) != nullptr; }

std::vector<Sprite> GetSprites(std::string_view prefix) {
    std::vector<Sprite> sprites;
    while (Sprite next = FindSprite(fmt::format("{}/{}", prefix, sprites.size()))) sprites.push_back(std::move(next));
    // Running into a missing number is the normal end of the list; only a list without its number
    // 0 is a fault.
    if (sprites.empty()) ReportMissing("sprite", fmt::format("{}/0", prefix));
    return sprites;
}

std::vector<Sprite> FindSequence(std::string_view name) {
    const auto* sequence = LookUp(&BundleContents::sequences, name);
    return sequence ? sequence->sprites : std::vector<Sprite>();
}

std::vector<Sprite> GetSequence(std::string_view name) {
    // Tests the entry and not the frames, so a sequence that exists but has no frames is not
    // reported.
    if (!LookUp(&BundleContents::sequences, name)) ReportMissing("sequence", name);
    return FindSequence(name);
}

float SequenceRate(std::string_view name) {
    const auto* sequence = LookUp(&BundleContents::sequences, name);
    return sequence ? sequence->rate : 0;
}

std::shared_ptr<const GlyphSheet> FindGlyphSheet(std::string_view name) {
    const auto* sheet = LookUp(&BundleContents::glyphSheets, name);
    // An entry without glyphs gives null as well, which `GetGlyphSheet` reports like an unknown
    // name.
    return sheet ? sheet->glyphs : nullptr;
}

std::shared_ptr<const GlyphSheet> GetGlyphSheet(std::string_view name) {
    return Required(FindGlyphSheet(name), "glyph sheet", name);
}

AudioClip FindClip(std::string_view name) { return OrEmpty(LookUp(&BundleContents::sounds, name)); }
AudioClip GetClip(std::string_view name) { return Required(FindClip(name), "sound", name); }

Rig FindRig(std::string_view name) { return Rig(OrEmpty(LookUp(&BundleContents::rigs, name))); }
Rig GetRig(std::string_view name) { return Required(FindRig(name), "rig", name); }

Film FindFilm(std::string_view name) { return OrEmpty(LookUp(&BundleContents::films, name)); }
Film GetFilm(std::string_view name) { return Required(FindFilm(name), "film", name); }

// An `optional`, because no colour could stand for "not found".
std::optional<Color> FindColor(std::string_view name) {
    const Color* color = LookUp(&BundleContents::palette, name);
    return color ? std::optional(*color) : std::nullopt;
}

// The check comes before the fallback, so a palette entry that is itself white is not reported.
Color GetColor(std::string_view name) { return Required(FindColor(name), "colour", name).value_or(Color::White); }

void Mount(Owner owner, std::shared_ptr<Bundle> bundle) {
    if (!bundle) return;
    // Linked before it is mounted, so no lookup meets a bundle whose links are still open.
    bundle->Contents().Link(FindBuiltInSprite);
    mounted.push_back({std::move(owner), std::move(bundle), {}});
}

Result<> MountBuiltIn() {
    if (!builtIn.empty()) return {};

    const std::filesystem::path folder = Paths::Content() / "builtin";
    // A directory is listed in no fixed order; the set sorts the paths, so precedence is the same
    // on every run.
    std::set<std::filesystem::path> files;
    // A folder that cannot be opened gives no entries and ends in the failure below.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".bundle") files.insert(entry.path());
    if (files.empty()) return Failure{fmt::format("There are no bundles in {}.", folder.string())};

    // Collected on the side, so that one bad file leaves `builtIn` empty and a later call starts
    // afresh.
    std::vector<BundleContents> read;
    for (const std::filesystem::path& file : files) {
        Result<BundleContents> contents = ReadBuiltIn(file);
        if (!contents) return Failure{fmt::format("{}: {}", file.string(), contents.Error())};
        read.push_back(*std::move(contents));
    }
    // All bundles must be in place before the first is linked, since the search for a sprite runs
    // over all of them.
    builtIn = std::move(read);

    linkingBuiltIn = true;
    for (BundleContents& contents : builtIn) contents.Link(FindBuiltInSprite);
    linkingBuiltIn = false;
    return {};
}

} // namespace Engine::Assets
