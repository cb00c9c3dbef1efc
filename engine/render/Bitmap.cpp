/*
 * Holds pictures as tightly packed rows of RGBA bytes, and reads and writes them as files.
 * Decoding reads the header first to refuse huge pictures, then sends GIFs to their own decoder
 * and the other formats through SDL_image. Bad files come back as a `Failure`, while a pixel
 * outside the picture or a negative size throws.
 */
#include "engine/render/Bitmap.h"

#include "engine/base/Math.h"
#include "engine/base/Workers.h"
#include "engine/render/Gif.h"
#include "engine/render/PictureHeader.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include <array>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::array<std::uint8_t, 4> ToBytes(Color color) {
    // Adding 0.5 rounds to the nearest: 0.5 becomes 128. The clamp comes first because converting
    // a float outside a byte's range is undefined.
    const auto toByte = [](float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

std::size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height)
        throw std::out_of_range(fmt::format("pixel {},{} is outside the picture", x, y));
    return (std::size_t(y) * std::size_t(bitmap.width) + std::size_t(x)) * 4;
}

// Leaves the stream open for the caller to close, and gives null for a format not listed as well
// as for a failed decode.
SDL_Surface* Load(PictureFormat format, SDL_RWops* stream) {
    // The library's set-up is not safe to race for.
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    switch (format) {
    case PictureFormat::Png: return IMG_LoadPNG_RW(stream);
    case PictureFormat::Jpeg: return IMG_LoadJPG_RW(stream);
    case PictureFormat::WebP: return IMG_LoadWEBP_RW(stream);
    case PictureFormat::Bmp: return IMG_LoadBMP_RW(stream);
    default: return nullptr;
    }
}

} // namespace

Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a picture cannot have a negative size");
    pixels.resize(std::size_t(width) * std::size_t(height) * 4);
    if (fill == Color::Clear) return;
    const auto bytes = ToBytes(fill);
    for (std::size_t offset = 0; offset < pixels.size(); offset += 4) std::memcpy(&pixels[offset], bytes.data(), 4);
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &pixels[OffsetOf(*this, x, y)];
    return Color{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])} * (1.0f / 255);
}

void Bitmap::Set(int x, int y, Color color) { std::memcpy(&pixels[OffsetOf(*this, x, y)], ToBytes(color).data(), 4); }

Result<Bitmap> Bitmap::Decode(std::string_view file) {
    const Result<PictureHeader> header = PictureHeader::Read(file);
    if (!header) return Failure{header.Error()};
    // Checked on the header, before a decoder allocates the full picture. The sides come first so
    // that the product is formed only from sides within `maxSide`. SDL takes the file's length as
    // an int, hence the last limit.
    if (header->width > maxSide || header->height > maxSide || header->width * header->height > maxPixels ||
        file.size() > INT_MAX)
        return Failure{fmt::format("the picture is too large ({}x{})", header->width, header->height)};
    if (header->format == PictureFormat::Gif) return DecodeGif(file);

    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), int(file.size()));
    if (!stream) return Failure{SDL_GetError()};
    Surface surface(Load(header->format, stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    // A colour key marks clear pixels outside the alpha channel, so even a surface already in RGBA
    // order is converted when it has one. A failed conversion leaves null for the check below.
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface.get())))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return Failure{fmt::format("the picture is damaged: {}", SDL_GetError())};

    Bitmap bitmap(surface->w, surface->h);
    if (bitmap.IsEmpty()) return Failure{"the picture is empty"};
    // Rows are copied one by one because the surface's pitch may be longer than width * 4.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.pixels[OffsetOf(bitmap, 0, y)], static_cast<char*>(surface->pixels) + y * surface->pitch,
                    std::size_t(bitmap.width) * 4);
    return bitmap;
}

void Bitmap::DecodeAsync(Owner owner, std::string file, std::function<void(Result<Bitmap>)> done) {
    // The task owns the string, since `Decode` only views its bytes and may run after the caller
    // has returned.
    Workers::Run(std::move(owner), [file = std::move(file)] { return Decode(file); }, std::move(done));
}

std::string Bitmap::EncodePng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound; the write replaces `size` with the bytes really used, and the string
    // is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (IsEmpty() || !png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    file.resize(size);
    return file;
}

Result<> Bitmap::SavePng(const std::string& path) const {
    const std::string file = EncodePng();
    if (file.empty()) return Failure{"the picture cannot be encoded"};
    std::ofstream stream(path, std::ios::binary);
    stream << file;
    // Closing flushes what is still buffered, so a write that fails only then also shows in the
    // check below.
    stream.close();
    if (!stream) return Failure{fmt::format("cannot write {}", path)};
    return {};
}

} // namespace Engine
