/*
 * Decodes a GIF's first frame through giflib, which pulls the bytes from memory by a callback.
 * `DecodeGif` opens the file, moves to the first image while noting its transparent index, then
 * reads the rows and puts them where they belong. The steps must keep this order, as the data is
 * read once from front to back.
 */
#include "engine/render/Gif.h"

#include <gif_lib.h>

#include <memory>

namespace Engine {
namespace {

// Consumes the view that `UserData` points to. At its end it returns fewer bytes than wanted,
// which giflib takes as a read error.
int ReadFromMemory(GifFileType* gif, GifByteType* target, int wanted) {
    auto& rest = *static_cast<std::string_view*>(gif->UserData);
    const std::size_t count = rest.copy(reinterpret_cast<char*>(target), std::size_t(wanted));
    rest.remove_prefix(count);
    return int(count);
}

/// Reads up to the first frame's pixels, and returns the colour index that is transparent in it.
std::optional<int> ReadToFirstFrame(GifFileType* gif) {
    // This start value equals no pixel index, so without a control block nothing is transparent.
    GraphicsControlBlock control{.TransparentColor = NO_TRANSPARENT_COLOR};
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(gif, &record) && record == EXTENSION_RECORD_TYPE) {
        int code = 0;
        GifByteType* block = nullptr;
        if (!DGifGetExtension(gif, &code, &block)) return std::nullopt;
        // `block[0]` is the length of the data that follows it.
        if (block && code == GRAPHICS_EXT_FUNC_CODE) DGifExtensionToGCB(block[0], block + 1, &control);
        // The other sub-blocks must be read through before the next record can be.
        while (block)
            if (!DGifGetExtensionNext(gif, &block)) return std::nullopt;
    }
    if (record != IMAGE_DESC_RECORD_TYPE || !DGifGetImageDesc(gif)) return std::nullopt;
    return control.TransparentColor;
}

// An interlaced frame of 8 rows gives 0, 4, 2, 6, 1, 3, 5, 7.
std::vector<int> RowsInFileOrder(const GifImageDesc& frame) {
    using Passes = std::vector<std::pair<int, int>>;
    std::vector<int> rows;
    for (const auto [first, step] : frame.Interlace ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}})
        for (int row = first; row < frame.Height; row += step) rows.push_back(row);
    return rows;
}

} // namespace

Result<Bitmap> DecodeGif(std::string_view file) {
    const Failure damaged{"the picture is damaged"};
    const auto close = [](GifFileType* opened) { DGifCloseFile(opened, nullptr); };
    int error = 0;
    const std::unique_ptr<GifFileType, decltype(close)> gif(DGifOpen(&file, ReadFromMemory, &error));
    if (!gif) return damaged;
    const std::optional<int> transparent = ReadToFirstFrame(gif.get());
    const ColorMapObject* palette = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
    if (!transparent || !palette) return damaged;

    Bitmap bitmap(gif->Image.Width, gif->Image.Height);
    std::vector<GifPixelType> indices(std::size_t(bitmap.width));
    for (const int row : RowsInFileOrder(gif->Image)) {
        if (!DGifGetLine(gif.get(), indices.data(), bitmap.width)) return damaged;
        for (int x = 0; x < bitmap.width; ++x) {
            // The bitmap starts clear, so a skipped pixel stays transparent. An index past the
            // palette is skipped as well, not looked up.
            if (indices[x] == *transparent || indices[x] >= palette->ColorCount) continue;
            const GifColorType& color = palette->Colors[indices[x]];
            bitmap.Set(x, row, Rgb(color.Red << 16 | color.Green << 8 | color.Blue));
        }
    }
    return bitmap;
}

} // namespace Engine
