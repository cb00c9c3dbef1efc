#pragma once

#include "engine/anim/RigData.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/GlyphSheet.h"
#include "engine/media/Film.h"

#include <map>

namespace Engine {

class Archive;

/// What a bundle's manifest describes. Pictures, sounds and films stay in the archive until they are needed.
struct BundleContents {
    template <class T> using Table = std::map<std::string, T, std::less<>>;

    struct Sequence {
        struct Frame {
            std::string spriteName;
            SpritePose pose;
        };
        float rate = 0;
        std::vector<Frame> frames;
        std::vector<Sprite> sprites;
    };
    struct Sheet {
        std::vector<std::string> spriteNames;
        std::shared_ptr<GlyphSheet> glyphs;
    };

    /// On any thread.
    static Result<BundleContents> Read(std::shared_ptr<const Archive> archive);
    /// Gives sequences, glyph sheets and rigs their sprites: the bundle's own, or else what `builtIn` finds.
    void Link(const std::function<Sprite(std::string_view)>& builtIn);

    std::vector<std::string> scenes;
    std::vector<std::shared_ptr<Texture>> pages;
    Table<Color> palette;
    Table<Sprite> sprites;
    Table<Sequence> sequences;
    Table<Sheet> glyphSheets;
    Table<AudioClip> sounds;
    Table<Film> films;
    Table<std::shared_ptr<RigData>> rigs;
    bool linked = false;
};

} // namespace Engine
