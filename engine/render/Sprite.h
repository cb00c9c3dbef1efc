#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// The margins of a nine-slice that keep their size, in design units.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// How a frame of a sequence shows its picture, about the centre of the image.
struct SpritePose {
    /// In fractions of the image's width and height, so that a sequence fits any cell.
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    Color tint = Color::White;
    /// How far the colours are mixed toward white.
    float flash = 0;

    bool operator==(const SpritePose&) const = default;
};

/// A picture: a rectangle of a texture, which it keeps alive. A cheap value; the empty one tests false.
class Sprite {
public:
    Sprite() = default;
    /// The whole texture, a design unit to the pixel.
    explicit Sprite(std::shared_ptr<Texture> texture, std::string name = {});
    /// `pixels` is counted from the texture's top left; `size` is the natural size in design units.
    Sprite(std::shared_ptr<Texture> texture, Rect pixels, Vec2 size, SpriteBorder border = {}, std::string name = {});
    static Sprite FromBitmap(Bitmap bitmap, std::string name = {});
    /// Reads a picture file as `Bitmap::Decode` does, and makes its texture, off the main thread. `done` is called on
    /// the main thread, unless `owner` is gone.
    static void DecodeAsync(Owner owner, std::string file, std::function<void(Result<Sprite>)> done,
                            std::string name = {});

    explicit operator bool() const { return data != nullptr; }
    /// The same picture in the same pose.
    bool operator==(const Sprite& other) const;

    Sprite WithPose(const SpritePose& pose) const;
    /// Null when it has none.
    const SpritePose* Pose() const { return data && data->posed ? &data->pose : nullptr; }

    const std::string& Name() const { return Get().name; }
    const std::shared_ptr<Texture>& GetTexture() const { return Get().texture; }
    Vec2 Size() const { return Get().size; }
    const SpriteBorder& Border() const { return Get().border; }
    /// Texture coordinates, 0..1 from the texture's top left: `min` is the picture's top left corner.
    const Rect& Uv() const { return Get().uv; }

private:
    struct Data {
        std::shared_ptr<Texture> texture;
        Rect uv{};
        Vec2 size{0, 0};
        SpriteBorder border;
        std::string name;
        SpritePose pose;
        bool posed = false;
    };
    static const Data& Nothing();
    const Data& Get() const { return data ? *data : Nothing(); }

    std::shared_ptr<const Data> data;
};

} // namespace Engine
