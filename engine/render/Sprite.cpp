/*
 * Makes sprites as handles on one immutable, shared data block, so copies share the block and a
 * change of pose builds a new one. Bitmaps and decoded files both go through the whole-texture
 * constructor, which hands on to the one taking a pixel rectangle.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Workers.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, std::string name) {
    if (texture) *this = Sprite(texture, {{0, 0}, texture->Size()}, texture->Size(), {}, std::move(name));
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixels, Vec2 size, SpriteBorder border, std::string name) {
    if (!texture) return;
    // Must come before the next statement, which moves the texture away. On a texture 200 wide,
    // pixels 50 to 100 become 0.25 to 0.5.
    const Rect uv{pixels.min / texture->Size(), pixels.max / texture->Size()};
    data = std::make_shared<const Data>(Data{std::move(texture), uv, size, border, std::move(name), {}, false});
}

Sprite Sprite::FromBitmap(Bitmap bitmap, std::string name) {
    return bitmap.IsEmpty() ? Sprite() : Sprite(Texture::Create(std::move(bitmap)), std::move(name));
}

void Sprite::DecodeAsync(Owner owner, std::string file, std::function<void(Result<Sprite>)> done, std::string name) {
    // A texture premultiplies its pixels and scales them down for its smaller levels as it is made.
    const auto work = [file = std::move(file), name = std::move(name)]() -> Result<Sprite> {
        Result<Bitmap> bitmap = Bitmap::Decode(file);
        if (!bitmap) return Failure{bitmap.Error()};
        return FromBitmap(*std::move(bitmap), name);
    };
    Workers::Run(std::move(owner), work, std::move(done));
}

const Sprite::Data& Sprite::Nothing() {
    static const Data nothing;
    return nothing;
}

// Names are not compared. Two empty sprites are equal, as both read the same default block.
bool Sprite::operator==(const Sprite& other) const {
    const Data &a = Get(), &b = other.Get();
    return a.texture == b.texture && a.uv == b.uv && a.size == b.size && a.border == b.border && a.pose == b.pose;
}

Sprite Sprite::WithPose(const SpritePose& pose) const {
    if (!data) return {};
    auto copy = std::make_shared<Data>(*data);
    copy->pose = pose;
    // The default pose counts as none, so passing it makes `Pose()` return null.
    copy->posed = pose != SpritePose{};
    Sprite posed;
    posed.data = std::move(copy);
    return posed;
}

} // namespace Engine
