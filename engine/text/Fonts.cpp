/*
 * Maps a font and a character to an open face by walking one ordered chain of candidate files per
 * font. The chains hold pointers into one table of files, so fonts that share a file share its
 * face too. A file is opened when a search first reaches it, and the emoji face stays outside the
 * chains because its turn depends on the character.
 */
#include "engine/text/Fonts.h"

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/text/Unicode.h"

#include <array>
#include <map>

namespace Engine::Fonts {
namespace {

namespace fs = std::filesystem;

constexpr const char* symbolFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* boldSymbolFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* emojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// A failed opening is remembered as well, so a missing file is tried once and then passed over.
class LazyFace {
public:
    explicit LazyFace(fs::path file) : file(std::move(file)) {}

    const FontFace* Get() {
        if (!tried) face = FontFace::Open(file);
        tried = true;
        return face.get();
    }

    const FontFace* IfItHas(std::u32string_view character) {
        // Reads `face` unchecked, so `Get` has to run first, as the order of the `&&` below
        // ensures. Joiners and other invisible code points need no glyph of their own.
        const auto covered = [this](char32_t code) { return face->Has(code) || Unicode::IsInvisible(code); };
        return Get() && std::ranges::all_of(character, covered) ? face.get() : nullptr;
    }

private:
    fs::path file;
    std::unique_ptr<FontFace> face;
    bool tried = false;
};

class Library {
public:
    Library() {
        AddFamily(Font::Body, "body");
        AddFamily(Font::Bold, "body-bold");
        AddFamily(Font::Display, "display");
        // Letters that the display family lacks come from the bold one before the system's files.
        AddFamily(Font::Display, "body-bold");
        Chain(Font::Body).push_back(&Face(symbolFile));
        for (const Font heavy : {Font::Bold, Font::Display}) {
            Chain(heavy).push_back(&Face(boldSymbolFile));
            Chain(heavy).push_back(&Face(symbolFile));
        }
    }

    std::vector<LazyFace*>& Chain(Font font) { return chains.at(std::size_t(font)); }

    LazyFace emoji{emojiFile};

private:
    // The chains keep these addresses, which hold because a map never moves its elements.
    LazyFace& Face(const fs::path& file) { return faces.try_emplace(file, file).first->second; }

    /// "body.woff", then its subsets, such as "body.cyrillic.woff".
    void AddFamily(Font font, const std::string& name) {
        const fs::path folder = fs::path(Paths::Content()) / "builtin/fonts";
        std::vector<fs::path> files;
        // With an error code, a missing folder reads as an empty one instead of throwing.
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
            if (entry.path().filename().string().starts_with(name + ".")) files.push_back(entry.path());
        if (files.empty()) Log::Warning("The font \"{}\" is not in {}; using the system's.", name, folder.string());
        // False sorts before true: "body.woff" has the stem "body", without an extension, and so
        // precedes "body.cyrillic.woff".
        std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(file.stem().has_extension(), file); });
        for (const fs::path& file : files) Chain(font).push_back(&Face(file));
    }

    std::map<fs::path, LazyFace> faces;
    std::array<std::vector<LazyFace*>, 3> chains;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

} // namespace

const FontFace& Primary(Font font) {
    for (LazyFace* candidate : TheLibrary().Chain(font))
        if (const FontFace* face = candidate->Get()) return *face;
    throw std::runtime_error("No font could be opened");
}

const FontFace* Find(Font font, std::u32string_view character) {
    Library& library = TheLibrary();
    // A character that prefers emoji tries the colour face first, and others only after the whole
    // chain.
    if (Unicode::PrefersEmoji(character))
        if (const FontFace* face = library.emoji.IfItHas(character)) return face;
    for (LazyFace* candidate : library.Chain(font))
        if (const FontFace* face = candidate->IfItHas(character)) return face;
    return library.emoji.IfItHas(character);
}

} // namespace Engine::Fonts
