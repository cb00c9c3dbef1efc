#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/TextureStorage.h"

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

std::atomic<int> liveTextures = 0;

struct ReleasedHandles {
    std::mutex mutex;
    std::vector<unsigned> handles;
};

/// Never destroyed, since static textures are released during exit.
ReleasedHandles& Released() {
    static auto* released = new ReleasedHandles;
    return *released;
}

// Millions of pixels pass through here, at indices that the loop's own bound keeps inside.
[[clang::no_sanitize("address", "undefined")]] void Premultiply(std::uint8_t* pixels, std::size_t byteCount) {
    for (std::size_t i = 0; i + 3 < byteCount; i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel)
            pixels[channel] = std::uint8_t((pixels[channel] * alpha + 127) / 255);
    }
}

Texture::Storage::Patch WholePatch(Bitmap bitmap) {
    Premultiply(bitmap.pixels.data(), bitmap.pixels.size());
    return {0, 0, bitmap.width, bitmap.height, std::move(bitmap.pixels)};
}

} // namespace

std::vector<unsigned> Texture::Storage::TakeReleasedHandles() {
    const std::lock_guard lock(Released().mutex);
    return std::exchange(Released().handles, {});
}

Texture::Texture(int width, int height) : width(width), height(height), storage(std::make_unique<Storage>()) {
    if (width < 1 || height < 1 || width > Bitmap::maxSide || height > Bitmap::maxSide)
        throw std::invalid_argument(fmt::format("a texture cannot be {}x{}", width, height));
    ++liveTextures;
}

int Texture::Storage::LiveCount() { return liveTextures; }

Texture::~Texture() {
    --liveTextures;
    if (!storage->handle) return;
    const std::lock_guard lock(Released().mutex);
    Released().handles.push_back(storage->handle);
}

std::shared_ptr<Texture> Texture::Create(Bitmap bitmap) {
    if (bitmap.pixels.size() != std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4)
        throw std::invalid_argument("a bitmap's pixels do not match its size");
    auto texture = CreateDeferred(bitmap.width, bitmap.height, {});
    texture->storage->patches.push_back(WholePatch(std::move(bitmap)));
    return texture;
}

std::shared_ptr<Texture> Texture::CreateDeferred(int width, int height, Decoder decoder) {
    auto texture = CreateBlank(width, height);
    texture->storage->mipmapped = true;
    texture->storage->decoder = std::move(decoder);
    return texture;
}

std::shared_ptr<Texture> Texture::CreateBlank(int width, int height, PixelFormat format) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->storage->format = format;
    return texture;
}

void Texture::Decode() {
    std::call_once(storage->decoded, [this] {
        const Decoder decoder = std::exchange(storage->decoder, nullptr);
        if (!decoder) return;
        Result<Bitmap> bitmap = decoder();
        if (!bitmap) Log::Error("A picture could not be decoded: {}", bitmap.Error());
        else if (bitmap->width != width || bitmap->height != height)
            Log::Error("A picture is {}x{} where {}x{} was announced", bitmap->width, bitmap->height, width, height);
        else storage->patches.push_back(WholePatch(std::move(*bitmap)));
    });
}

void Texture::Update(int x, int y, int areaWidth, int areaHeight, std::span<const std::uint8_t> pixels) {
    const std::size_t pixelSize = std::size_t(storage->BytesPerPixel());
    const std::size_t rowSize = std::size_t(areaWidth) * pixelSize;
    if (x < 0 || y < 0 || areaWidth < 0 || areaHeight < 0 || areaWidth > width - x || areaHeight > height - y ||
        pixels.size() < rowSize * std::size_t(areaHeight))
        throw std::out_of_range("an update does not fit its texture");
    if (areaWidth == 0 || areaHeight == 0) return;
    Decode();

    // Writing into a waiting patch where one covers the area keeps memory bounded when nothing is ever uploaded.
    auto& patches = storage->patches;
    if (!storage->handle && patches.empty())
        patches.push_back({0, 0, width, height, std::vector<std::uint8_t>(std::size_t(width * height) * pixelSize)});
    const auto covers = [&](const Storage::Patch& patch) {
        return patch.x <= x && patch.y <= y && patch.x + patch.width >= x + areaWidth &&
               patch.y + patch.height >= y + areaHeight;
    };
    if (patches.empty() || !covers(patches.back())) {
        if (areaWidth == width && areaHeight == height) patches.clear();
        patches.push_back({x, y, areaWidth, areaHeight, std::vector<std::uint8_t>(rowSize * std::size_t(areaHeight))});
    }

    Storage::Patch& patch = patches.back();
    for (int row = 0; row < areaHeight; ++row) {
        std::uint8_t* target = &patch.pixels[std::size_t((y - patch.y + row) * patch.width + x - patch.x) * pixelSize];
        std::memcpy(target, &pixels[std::size_t(row) * rowSize], rowSize);
        if (storage->format == PixelFormat::Rgba) Premultiply(target, rowSize);
    }
}

} // namespace Engine
