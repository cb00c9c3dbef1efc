// Json to and from text: the one file that sees the parser's headers.
#include "engine/json/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace Engine {
namespace {

using Library = nlohmann::json;

// Builds the document from the parser's events, children before parents. `open` holds one entry
// for each container begun but not yet closed, innermost last. A finished value goes through
// `Add`, and a handler that returns false stops the parse.
class DocumentBuilder final : public Library::json_sax_t {
public:
    Json document;
    std::string error;

    bool null() override { return Add(nullptr); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(Library::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(Json::Object(std::move(open.back().members))); }
    bool end_array() override { return Close(Json::Array(std::move(open.back().items))); }

    // The parser reports whole numbers without a minus sign here. One above 9223372036854775807
    // does not fit `std::int64_t` and is kept as a double, which may round its last digits.
    bool number_unsigned(std::uint64_t number) override {
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }

    // The null only holds the place: the next value added at this level overwrites it, once a
    // nested container has closed.
    bool key(std::string& name) override {
        open.back().members.push_back({std::move(name), nullptr});
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Library::exception&) override {
        error = fmt::format("Invalid JSON at character {}.", position);
        return false;
    }

private:
    // Only one of the two lists is ever filled. An object's key arrives before its value, so a
    // non-empty `members` tells `Add` that it is inside an object.
    struct Container {
        std::vector<Json> items;
        std::vector<JsonMember> members;
    };

    bool Add(Json value) {
        if (open.empty()) {
            document = std::move(value);
        } else if (open.back().members.empty()) {
            open.back().items.push_back(std::move(value));
        } else {
            open.back().members.back().value = std::move(value);
        }
        return true;
    }

    bool Open() {
        // The count excludes the container about to open, so exactly `MaxDepth` levels pass and
        // the next one fails.
        if (open.size() == Json::MaxDepth) {
            error = fmt::format("JSON is nested deeper than {} levels.", Json::MaxDepth);
            return false;
        }
        open.emplace_back();
        return true;
    }

    // The argument has already been moved out of `open.back()` when this runs. The pop must come
    // before `Add`, or the container would be added to its own emptied entry instead of its
    // parent.
    bool Close(Json finished) {
        open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Container> open;
};

void WriteString(std::string text, std::string& out) {
    // With `replace`, bytes that are not valid UTF-8 become U+FFFD; the default handler would
    // throw. Other non-ASCII text is written as it is.
    out += Library(std::move(text)).dump(-1, ' ', false, Library::error_handler_t::replace);
}

/// `lineStart` is a line break and the indentation so far, or empty for the compact form.
void Write(const Json& json, std::string& out, const std::string& lineStart) {
    const std::string inner = lineStart.empty() ? "" : lineStart + "  ";
    if (json.IsArray()) {
        out += '[';
        for (const Json& item : json.Items()) {
            if (&item != json.Items().data()) out += ',';
            // The indentation is appended while the arguments are evaluated, so it stands before
            // the item. In the compact form `inner` is empty and adds nothing.
            Write(item, out += inner, inner);
        }
        // An empty container skips the line break and stays `[]` in the indented form too.
        if (json.Size() > 0) out += lineStart;
        out += ']';
    } else if (json.IsObject()) {
        out += '{';
        for (const JsonMember& member : json.Members()) {
            if (&member != json.Members().data()) out += ',';
            WriteString(member.key, out += inner);
            out += inner.empty() ? ":" : ": ";
            Write(member.value, out, inner);
        }
        if (json.Size() > 0) out += lineStart;
        out += '}';
    } else if (json.IsString()) {
        WriteString(json.AsString(), out);
    } else {
        // JSON has no form for infinity or NaN, so both are written as null.
        out += std::isfinite(json.AsDouble()) ? json.AsString("null") : "null";
    }
}

} // namespace

Result<Json> Json::Parse(std::string_view text) {
    // The parser takes a NUL for the end of the input and would read what stands before it as the whole text. JSON
    // has no place for a raw NUL, so a text that holds one is refused whole.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        return Failure{fmt::format("Invalid JSON at character {}.", nul + 1)};
    DocumentBuilder builder;
    // Text left over after the first complete value is an error too. The message was set by
    // `parse_error` or by `Open`, whichever stopped the parse.
    if (!Library::sax_parse(text.begin(), text.end(), &builder)) return Failure{builder.error};
    return std::move(builder.document);
}

std::string Json::Dump() const {
    std::string text;
    Write(*this, text, "");
    return text;
}

std::string Json::DumpIndented() const {
    std::string text;
    // Each level adds two spaces to this line break: a list holding 1 becomes `[`, then `  1`,
    // then `]`, on three lines.
    Write(*this, text, "\n");
    return text;
}

} // namespace Engine
