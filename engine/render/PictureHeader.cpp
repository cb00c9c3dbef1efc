/*
 * Finds a picture's format and size from its raw bytes, without decoding any pixels. `Read` picks
 * a reader by the file's first bytes, and the reader walks the format's own structure or checks
 * its stated length, so that a missing end is noticed. Reading past the end throws, which `Read`
 * turns into a failure; a structure that a reader does not accept comes back as an empty header,
 * whose zero sides count as damage.
 */
#include "engine/render/PictureHeader.h"

#include <cstdlib>

namespace Engine {
namespace {

/// Every read throws `std::out_of_range` past the end of the file.
struct Bytes {
    // The cast keeps bytes from 0x80 up from turning negative where `char` is signed.
    std::int64_t At(std::size_t offset) const { return std::uint8_t(file.at(offset)); }
    std::int64_t BigEndian(std::size_t offset, int count) const {
        return count == 0 ? 0 : BigEndian(offset, count - 1) << 8 | At(offset + count - 1);
    }
    std::int64_t LittleEndian(std::size_t offset, int count) const {
        return count == 0 ? 0 : At(offset) | LittleEndian(offset + 1, count - 1) << 8;
    }
    void RequireSize(std::size_t size) const { At(size - 1); }

    std::string_view file;
};

PictureHeader ReadPng(Bytes bytes) {
    // Chunks follow the 8-byte signature. Each has 4 bytes of length, 4 of type and 4 of checksum
    // around its data, hence the 12.
    std::size_t chunk = 8;
    while (bytes.file.substr(chunk + 4, 4) != "IEND") chunk += bytes.BigEndian(chunk, 4) + 12;
    bytes.RequireSize(chunk + 12);
    return {PictureFormat::Png, bytes.BigEndian(16, 4), bytes.BigEndian(20, 4)};
}

PictureHeader ReadJpeg(Bytes bytes) {
    constexpr int startOfScan = 0xda;
    PictureHeader header{PictureFormat::Jpeg, 0, 0};
    // A segment's length counts its own two bytes but not the two of the marker.
    for (std::size_t segment = 2;; segment += bytes.BigEndian(segment + 2, 2) + 2) {
        while (bytes.BigEndian(segment, 2) == 0xffff) ++segment;
        const auto marker = bytes.At(segment + 1);
        // A marker without a length would let the decoder see other segments than this walk does.
        if (bytes.At(segment) != 0xff || marker < 0xc0 || (marker >= 0xd0 && marker < startOfScan)) return {};
        if (marker == startOfScan) {
            // Without an end marker `find` gives `npos`, and `At` throws as for any cut-off file.
            bytes.At(bytes.file.find("\xff\xd9", segment));
            return header;
        }
        // 0xc4, 0xc8 and 0xcc lie within the range of frame markers but start no frame.
        const bool startsFrame = marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame && header.width == 0) {
            header.height = bytes.BigEndian(segment + 5, 2);
            header.width = bytes.BigEndian(segment + 7, 2);
        }
    }
}

PictureHeader ReadGif(Bytes bytes) {
    // Three bytes for each of 2 to 256 colours: flag bits of 7 give 6 << 7 = 768.
    const auto paletteSize = [&](std::size_t flags) { return bytes.At(flags) & 0x80 ? 6 << (bytes.At(flags) & 7) : 0; };
    const auto skipBlocks = [&](std::size_t block) {
        while (bytes.At(block) != 0) block += bytes.At(block) + 1;
        return block + 1;
    };
    std::size_t frame = 13 + paletteSize(10);
    while (bytes.At(frame) == '!') frame = skipBlocks(frame + 2);
    if (bytes.At(frame) != ',') return {};
    // The result is not needed; the walk throws if the first frame's data has no end.
    skipBlocks(frame + 11 + paletteSize(frame + 9));
    return {PictureFormat::Gif, bytes.LittleEndian(frame + 5, 2), bytes.LittleEndian(frame + 7, 2)};
}

PictureHeader ReadWebP(Bytes bytes) {
    // The size in a RIFF header leaves out the first 8 bytes.
    bytes.RequireSize(bytes.LittleEndian(4, 4) + 8);
    const std::string_view kind = bytes.file.substr(8, 8);
    if (kind == "WEBPVP8X") return {PictureFormat::WebP, bytes.LittleEndian(24, 3) + 1, bytes.LittleEndian(27, 3) + 1};
    if (kind == "WEBPVP8 ")
        return {PictureFormat::WebP, bytes.LittleEndian(26, 2) & 0x3fff, bytes.LittleEndian(28, 2) & 0x3fff};
    if (kind != "WEBPVP8L") return {};
    // Two 14-bit sides packed one after the other, each stored less 1.
    const auto sides = bytes.LittleEndian(21, 4);
    return {PictureFormat::WebP, (sides & 0x3fff) + 1, (sides >> 14 & 0x3fff) + 1};
}

PictureHeader ReadBmp(Bytes bytes) {
    constexpr int oldestHeaderSize = 12;
    // A size field of 0 is raised to 1, as `RequireSize(0)` would wrap round and throw.
    bytes.RequireSize(std::max<std::size_t>(bytes.LittleEndian(2, 4), 1));
    if (bytes.LittleEndian(14, 4) == oldestHeaderSize)
        return {PictureFormat::Bmp, bytes.LittleEndian(18, 2), bytes.LittleEndian(20, 2)};
    // The height is negative when the rows run from the top.
    const std::int64_t height = std::int32_t(bytes.LittleEndian(22, 4));
    // In 64 bits even the lowest 32-bit height has a positive counterpart.
    return {PictureFormat::Bmp, bytes.LittleEndian(18, 4), std::abs(height)};
}

} // namespace

Result<PictureHeader> PictureHeader::Read(std::string_view file) {
    PictureHeader header{};
    try {
        if (file.starts_with("\x89PNG\r\n\x1a\n")) header = ReadPng({file});
        else if (file.starts_with("\xff\xd8")) header = ReadJpeg({file});
        else if (file.starts_with("GIF8")) header = ReadGif({file});
        else if (file.starts_with("RIFF")) header = ReadWebP({file});
        else if (file.starts_with("BM")) header = ReadBmp({file});
        else return Failure{"not a PNG, JPEG, GIF, WebP or BMP picture"};
    } catch (const std::out_of_range&) {
        return Failure{"the picture is cut off"};
    }
    if (header.width == 0 || header.height == 0) return Failure{"the picture is damaged"};
    return header;
}

} // namespace Engine
