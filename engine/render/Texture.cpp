/*
 * Turns pictures and partial writes into premultiplied patches that wait in `Texture::Storage` for
 * the back end. Pixels come from a bitmap at once, from a decoder that `Decode` runs under the
 * `decoding` lock, or from a writer that `WriteWaiting` runs later. The update functions first
 * call `KeepWritten`, so that a decoder cannot later replace what they add. A released or unloaded
 * texture only queues its handle, which the back end collects. That queue, the set of reloadable
 * textures and the two counters are shared between threads, under locks or as atomics.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/TextureStorage.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <set>
#include <stdexcept>

namespace Engine {
namespace {

std::atomic<int> liveTextures = 0;
std::atomic<std::size_t> allUploadedBytes = 0;

struct ReleasedHandles {
    std::mutex mutex;
    std::vector<unsigned> handles;
};

/// Never destroyed, since static textures are released during exit.
ReleasedHandles& Released() {
    static auto* released = new ReleasedHandles;
    return *released;
}

void Release(unsigned handle) {
    const std::lock_guard lock(Released().mutex);
    Released().handles.push_back(handle);
}

struct Reloadables {
    std::mutex mutex;
    std::set<Texture*> textures;
};

Reloadables& AllReloadable() {
    static auto* all = new Reloadables;
    return *all;
}

// Millions of pixels pass through here, at indices that the loop's own bound keeps inside.
[[clang::no_sanitize("address", "undefined")]] void Premultiply(std::uint8_t* pixels, std::size_t byteCount) {
    for (std::size_t i = 0; i + 3 < byteCount; i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain division would give 100.
        for (std::size_t channel = i; channel < i + 3; ++channel)
            pixels[channel] = std::uint8_t((pixels[channel] * alpha + 127) / 255);
    }
}

/// Where each pixel of a smaller level samples the larger one along one side: as a filtering blit would, at the pixel's
/// centre, so that a level of an odd size still spans the whole picture. Of an even size, that is the mean of two.
struct Taps {
    std::vector<int> first;
    /// Of the second pixel, in 256ths.
    std::vector<int> weight;

    // From 5 pixels to 2, the centres fall at 0.75 and 3.25: the first pixel mixes 0 and 1 with
    // weight 192, the second mixes 3 and 4 with weight 64.
    Taps(int larger, int smaller) {
        for (int at = 0; at < smaller; ++at) {
            const double place = std::max(0.0, (at + 0.5) * larger / smaller - 0.5);
            first.push_back(std::min(int(place), larger - 1));
            weight.push_back(int(std::lround((place - first.back()) * 256)));
        }
    }
};

[[clang::no_sanitize("address", "undefined")]] Texture::Storage::Patch
HalfLevel(const Texture::Storage::Patch& larger) {
    Texture::Storage::Patch smaller{
        .width = std::max(1, larger.width / 2), .height = std::max(1, larger.height / 2), .level = larger.level + 1};
    smaller.pixels.resize(std::size_t(smaller.width) * std::size_t(smaller.height) * 4);
    const Taps across(larger.width, smaller.width), down(larger.height, smaller.height);
    const std::size_t stride = std::size_t(larger.width) * 4;
    std::uint8_t* out = smaller.pixels.data();
    for (int y = 0; y < smaller.height; ++y) {
        const std::uint8_t* top = &larger.pixels[std::size_t(down.first[y]) * stride];
        // On the last row, or in the last column below, the neighbour is the pixel itself, so
        // nothing past the end is read.
        const std::uint8_t* bottom = down.first[y] + 1 < larger.height ? top + stride : top;
        const int lower = down.weight[y];
        for (int x = 0; x < smaller.width; ++x, out += 4) {
            const std::size_t left = std::size_t(across.first[x]) * 4;
            const std::size_t right = across.first[x] + 1 < larger.width ? left + 4 : left;
            const int second = across.weight[x];
            for (int channel = 0; channel < 4; ++channel) {
                const int upper = top[left + channel] * (256 - second) + top[right + channel] * second;
                const int under = bottom[left + channel] * (256 - second) + bottom[right + channel] * second;
                // The weights of each direction add up to 256, so the sum is scaled by 65536; half
                // of that is added to round. In a picture one pixel high, 200 and 255 mixed evenly
                // give 227.5, stored as 228.
                out[channel] = std::uint8_t((upper * (256 - lower) + under * lower + (1 << 15)) >> 16);
            }
        }
    }
    return smaller;
}

/// With its smaller levels made here, on the thread that decodes it, rather than by the driver: a software rasterizer
/// would compile shaders for that, and stall the first frame that shows the picture.
void AddWhole(Texture::Storage& storage, Bitmap bitmap) {
    // Comes before the smaller levels are made, so that the colour of clear pixels does not bleed
    // into their neighbours when they are averaged.
    Premultiply(bitmap.pixels.data(), bitmap.pixels.size());
    storage.patches.push_back({0, 0, bitmap.width, bitmap.height, std::move(bitmap.pixels)});
    if (!storage.mipmapped) return;
    // Each level is made from the one before it. Only the pixels were moved out of `bitmap`, so
    // its width and height can still be read.
    for (int level = 1; level < Texture::Storage::MipLevels(bitmap.width, bitmap.height); ++level)
        storage.patches.push_back(HalfLevel(storage.patches.back()));
}

} // namespace

std::vector<unsigned> Texture::Storage::TakeReleasedHandles() {
    const std::lock_guard lock(Released().mutex);
    return std::exchange(Released().handles, {});
}

bool Texture::Storage::HasReleasedHandles() {
    const std::lock_guard lock(Released().mutex);
    return !Released().handles.empty();
}

Texture::Texture(int width, int height) : width(width), height(height), storage(std::make_unique<Storage>()) {
    if (width < 1 || height < 1 || width > Bitmap::maxSide || height > Bitmap::maxSide)
        throw std::invalid_argument(fmt::format("a texture cannot be {}x{}", width, height));
    // Counted after the check: when a constructor throws, the destructor does not run, and nothing
    // would take the count back.
    ++liveTextures;
}

int Texture::Storage::LiveCount() { return liveTextures; }

std::size_t Texture::Storage::UploadedBytes() { return allUploadedBytes; }

void Texture::Storage::CountUploaded(std::size_t bytes) {
    // Adds only the change since this texture's last count. A drop from 400 to 100 wraps around as
    // an unsigned number, and the sum still comes out 300 lower.
    allUploadedBytes += bytes - std::exchange(uploadedBytes, bytes);
}

int Texture::Storage::MipLevels(int width, int height) {
    // The bit width counts the halvings down to 1: a side of 5 has levels of 5, 2 and 1, so three,
    // while 40 would have six and is held to the limit.
    return std::min(int(std::bit_width(unsigned(std::max(width, height)))), maxMipLevels);
}

void Texture::Storage::ForEachReloadable(const std::function<void(Texture&)>& visit) {
    const std::lock_guard lock(AllReloadable().mutex);
    for (Texture* texture : AllReloadable().textures) visit(*texture);
}

bool Texture::Storage::Unload() {
    // Does not wait for a decoder that is running on another thread, but gives up until a later
    // call.
    const std::unique_lock lock(decoding, std::try_to_lock);
    if (!lock || !reloadable || !decoded) return false;
    // Lets the next `Decode` run the decoder again.
    decoded = false;
    patches = {};
    CountUploaded(0);
    if (handle) Release(std::exchange(handle, 0));
    return true;
}

Texture::~Texture() {
    // Goes by `listed`, not `reloadable`: `KeepWritten` clears the latter while the set still
    // holds this pointer.
    if (storage->listed) {
        const std::lock_guard lock(AllReloadable().mutex);
        AllReloadable().textures.erase(this);
    }
    --liveTextures;
    allUploadedBytes -= storage->uploadedBytes;
    if (storage->handle) Release(storage->handle);
}

std::shared_ptr<Texture> Texture::Create(Bitmap bitmap) {
    if (bitmap.pixels.size() != std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4)
        throw std::invalid_argument("a bitmap's pixels do not match its size");
    auto texture = CreateDeferred(bitmap.width, bitmap.height, {});
    AddWhole(*texture->storage, std::move(bitmap));
    return texture;
}

std::shared_ptr<Texture> Texture::CreateDeferred(int width, int height, Decoder decoder) {
    auto texture = CreateBlank(width, height);
    texture->storage->mipmapped = true;
    texture->storage->decoder = std::move(decoder);
    return texture;
}

std::shared_ptr<Texture> Texture::CreateReloadable(int width, int height, Decoder decoder) {
    auto texture = CreateDeferred(width, height, std::move(decoder));
    // Set before the texture enters the set, from where another thread may visit it at once.
    texture->storage->reloadable = texture->storage->listed = true;
    const std::lock_guard lock(AllReloadable().mutex);
    AllReloadable().textures.insert(texture.get());
    return texture;
}

std::shared_ptr<Texture> Texture::CreateBlank(int width, int height, PixelFormat format) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->storage->format = format;
    return texture;
}

void Texture::Decode() {
    const std::lock_guard lock(storage->decoding);
    // Set before the decoder runs, so a picture that fails is not tried again on each call. A
    // second thread waits at the lock, then finds the work done.
    if (std::exchange(storage->decoded, true)) return;
    // A reloadable texture keeps its decoder for the next run; any other gives it up, and what it
    // captured goes when this call ends.
    const Decoder decoder = storage->reloadable ? storage->decoder : std::exchange(storage->decoder, nullptr);
    if (!decoder) return;
    Result<Bitmap> bitmap = decoder();
    if (!bitmap) Log::Error("A picture could not be decoded: {}", bitmap.Error());
    else if (bitmap->width != width || bitmap->height != height)
        Log::Error("A picture is {}x{} where {}x{} was announced", bitmap->width, bitmap->height, width, height);
    else AddWhole(*storage, std::move(*bitmap));
    storage->seen = 0;
}

void Texture::KeepWritten() {
    // Takes and frees the `decoding` lock itself, so it must run before the lock below, which
    // cannot be taken twice by one thread.
    Decode();
    // Its decoder would undo what is written here.
    const std::lock_guard lock(storage->decoding);
    storage->reloadable = false;
    storage->decoder = nullptr;
}

void Texture::UpdateWhole(Bitmap bitmap) {
    if (bitmap.width != width || bitmap.height != height || storage->format != PixelFormat::Rgba ||
        bitmap.pixels.size() != std::size_t(width) * std::size_t(height) * 4)
        throw std::out_of_range("a whole update is of its texture's size");
    KeepWritten();
    Premultiply(bitmap.pixels.data(), bitmap.pixels.size());
    // A write still waiting is older than these pixels and would land on top of them if it ran
    // later.
    storage->waiting = nullptr;
    storage->patches.clear();
    storage->patches.push_back({0, 0, width, height, std::move(bitmap.pixels)});
}

void Texture::UpdateWholeWhenDrawn(Decoder write) {
    if (storage->format != PixelFormat::Rgba) throw std::logic_error("a whole update is of a texture in colour");
    KeepWritten();
    storage->patches.clear();
    // Replaces a write that has not run yet, so of several between two frames only the last is
    // converted.
    storage->waiting = std::move(write);
}

void Texture::WriteWaiting() {
    if (!storage->waiting) return;
    // Emptied before the call, so the writer runs once even when it fails; a failure is logged and
    // adds no patch.
    Result<Bitmap> bitmap = std::exchange(storage->waiting, nullptr)();
    if (!bitmap) Log::Error("A picture could not be decoded: {}", bitmap.Error());
    else if (bitmap->width != width || bitmap->height != height ||
             bitmap->pixels.size() != std::size_t(width) * std::size_t(height) * 4)
        Log::Error("A picture is {}x{} where {}x{} was announced", bitmap->width, bitmap->height, width, height);
    else AddWhole(*storage, std::move(*bitmap));
}

void Texture::Grow(int taller) {
    if (taller <= height) return;
    if (taller > Bitmap::maxSide) throw std::invalid_argument(fmt::format("a texture cannot be {} high", taller));
    if (storage->mipmapped) throw std::logic_error("only a blank texture grows");
    // Must run while `height` is still the old one, since the waiting picture is checked against
    // it.
    WriteWaiting();
    const std::size_t rowSize = std::size_t(width) * std::size_t(storage->BytesPerPixel());
    auto& patches = storage->patches;
    // Before the first upload the texture is a patch of its full size, which grows with it.
    if (!storage->handle && patches.size() == 1 && patches.front().width == width && patches.front().height == height &&
        patches.front().y == 0) {
        // The width stays, so the old rows keep their offsets and the new bytes, all 0, follow
        // them as transparent rows.
        patches.front().height = taller;
        patches.front().pixels.resize(rowSize * std::size_t(taller));
    } else {
        patches.push_back({0, height, width, taller - height, std::vector<std::uint8_t>(rowSize * (taller - height))});
    }
    height = taller;
}

void Texture::Update(int x, int y, int areaWidth, int areaHeight, std::span<const std::uint8_t> pixels) {
    const std::size_t pixelSize = std::size_t(storage->BytesPerPixel());
    const std::size_t rowSize = std::size_t(areaWidth) * pixelSize;
    if (x < 0 || y < 0 || areaWidth < 0 || areaHeight < 0 || areaWidth > width - x || areaHeight > height - y ||
        pixels.size() < rowSize * std::size_t(areaHeight))
        throw std::out_of_range("an update does not fit its texture");
    // An empty update ends here, before `KeepWritten` would make a reloadable texture lose its
    // decoder.
    if (areaWidth == 0 || areaHeight == 0) return;
    KeepWritten();
    WriteWaiting();

    // Writing into a waiting patch where one covers the area keeps memory bounded when nothing is ever uploaded.
    auto& patches = storage->patches;
    // Smaller levels made from the old pixels would be stale; the back end makes them anew.
    std::erase_if(patches, [](const Storage::Patch& patch) { return patch.level > 0; });
    if (!storage->handle && patches.empty())
        patches.push_back({0, 0, width, height, std::vector<std::uint8_t>(std::size_t(width * height) * pixelSize)});
    const auto covers = [&](const Storage::Patch& patch) {
        return patch.x <= x && patch.y <= y && patch.x + patch.width >= x + areaWidth &&
               patch.y + patch.height >= y + areaHeight;
    };
    // Only the last patch is tried, which keeps the updates in the order they were made.
    if (patches.empty() || !covers(patches.back())) {
        if (areaWidth == width && areaHeight == height) patches.clear();
        patches.push_back({x, y, areaWidth, areaHeight, std::vector<std::uint8_t>(rowSize * std::size_t(areaHeight))});
    }

    Storage::Patch& patch = patches.back();
    for (int row = 0; row < areaHeight; ++row) {
        // The area's place is taken relative to the patch: at 12, 21 in a patch 8 wide that starts
        // at 10, 20, the first row begins at pixel 1 * 8 + 2 = 10.
        std::uint8_t* target = &patch.pixels[std::size_t((y - patch.y + row) * patch.width + x - patch.x) * pixelSize];
        std::memcpy(target, &pixels[std::size_t(row) * rowSize], rowSize);
        if (storage->format == PixelFormat::Rgba) Premultiply(target, rowSize);
    }
}

} // namespace Engine
