#pragma once

#include "engine/base/Result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

struct zip;

namespace Engine {

/// A zip whose entries are read on demand, from any thread. Its names and sizes are checked when it is opened.
class Archive {
public:
    static constexpr std::int64_t maxEntries = 8192;
    /// Unpacked sizes: a small file can claim, and hold, very many bytes.
    static constexpr std::uint64_t maxEntryBytes = 32 << 20;
    static constexpr std::uint64_t maxTotalBytes = 256 << 20;

    static Result<std::shared_ptr<Archive>> FromFile(const std::string& path);
    static Result<std::shared_ptr<Archive>> FromMemory(std::string bytes);
    ~Archive();

    bool Has(const std::string& name) const { return entries.contains(name); }
    Result<std::string> Read(const std::string& name) const;
    /// Reads every entry against its checksum.
    Result<> Verify() const;

private:
    struct Entry {
        std::uint64_t index;
        std::uint64_t size;
    };

    Result<> ListEntries();

    std::string memory;
    zip* file = nullptr;
    std::map<std::string, Entry> entries;
    mutable std::mutex reading;
};

} // namespace Engine
