#pragma once

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/base/Result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A picture in memory: RGBA bytes with straight alpha, rows from the top. Usable on any thread.
struct Bitmap {
    /// Larger pictures are refused from their header, before any memory is spent on them.
    static constexpr int maxSide = 8192;
    static constexpr std::int64_t maxPixels = 32 * 1024 * 1024;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear);

    /// Reads a PNG, JPEG, GIF (its first frame), WebP or BMP file. Anything else, or a damaged file, is a failure.
    static Result<Bitmap> Decode(std::string_view file);
    /// The same off the main thread. `done` is called on the main thread, unless `owner` is gone.
    static void DecodeAsync(Owner owner, std::string file, std::function<void(Result<Bitmap>)> done);

    std::string EncodePng() const;
    Result<> SavePng(const std::string& path) const;

    bool IsEmpty() const { return pixels.empty(); }
    /// These two count from the top left, and throw outside the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace Engine
