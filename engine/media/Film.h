#pragma once

#include "engine/base/Result.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// A cheap handle to a video; an empty one tests false. A `VideoPlayer` shows it.
class Film {
public:
    struct Data {
        std::string name;
        float length = 0;
        int width = 0;
        int height = 0;
        /// Gives the encoded bytes, on any thread.
        std::function<Result<std::string>()> read;
    };

    Film() = default;
    explicit Film(Data described) : data(std::make_shared<const Data>(std::move(described))) {}
    /// Reads the length and size from the video itself; for a worker.
    static Result<Film> FromMemory(std::string name, std::string bytes);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Film&) const = default;
    /// In seconds.
    float Length() const { return data ? data->length : 0; }
    /// Null when empty.
    const Data* GetData() const { return data.get(); }

private:
    std::shared_ptr<const Data> data;
};

} // namespace Engine
