#pragma once

// The Markdown of changelog entries: three sizes of heading, bullets, numbered items, `code`, links, bold and italic.
// Everything else stays as typed.

#include <string>
#include <string_view>

namespace Platform::Core {

/// Text that can open no tag of its own.
std::string EscapeTags(std::string_view text);
/// A label's markup.
std::string MarkdownToRichText(std::string_view markdown);

} // namespace Platform::Core
