/*
 * Translates Markdown into a label's markup line by line: each line becomes a heading, a list item
 * or plain text, and the inline marks within it are then replaced. Tags in the input are escaped
 * before any of this, because escaping afterwards would also defuse the tags that the conversion
 * writes.
 */
#include "core/panels/whats_new/Markdown.h"

#include "core/services/Common.h"
#include "engine/os/Pattern.h"

#include <array>
#include <fmt/format.h>

namespace Platform::Core {

namespace {

std::string Inline(const std::string& line) {
    static const Pattern Code("`([^`]+)`");
    static const Pattern Link(R"re(\[([^\]]+)\]\(([^)\s"]+)\))re");
    static const Pattern Bold(R"(\*\*(.+?)\*\*)");
    // An opening asterisk followed by a space doesn't count, which keeps "2 * 3 * 4" as typed.
    static const Pattern Italic(R"((?<!\*)\*(?!\s)(.+?)(?<!\s)\*(?!\*))");

    std::string text = Code.Replace(line, "<color=#FFD54F>$1</color>");
    text = Link.Replace(text, "<link=\"$2\"><u>$1</u></link>");
    // Bold goes before italic, so that the double asterisks of a bold pair are gone when single
    // ones are sought.
    text = Bold.Replace(text, "<b>$1</b>");
    return Italic.Replace(text, "<i>$1</i>");
}

std::string ConvertLine(const std::string& line) {
    static const Pattern Heading(R"(^(#{1,3})\s+(.*)$)");
    // The space after the mark is required, so a line that starts with "**bold**" isn't taken for
    // a bullet.
    static const Pattern Bullet(R"(^\s*[-*]\s+(.*)$)");
    static const Pattern Numbered(R"(^\s*(\d+)\.\s+(.*)$)");
    static constexpr std::array headingSizes{"130%", "115%", "105%"};

    if (const auto match = Heading.Find(line)) {
        // The pattern admits one to three hashes, so the index stays within 0 to 2: "## B" has two
        // and takes "115%".
        return fmt::format("<size={}><b>{}</b></size>", headingSizes.at((*match)[1].size() - 1), Inline((*match)[2]));
    }
    if (const auto match = Bullet.Find(line)) return "  • " + Inline((*match)[1]);
    if (const auto match = Numbered.Find(line)) return "  " + (*match)[1] + ". " + Inline((*match)[2]);
    return Inline(line);
}

} // namespace

std::string EscapeTags(std::string_view text) { return Replace(text, "<", "<noparse><</noparse>"); }

std::string MarkdownToRichText(std::string_view markdown) {
    std::vector<std::string> lines = Split(Replace(markdown, "\r\n", "\n"), "\n");
    for (std::string& line : lines) line = ConvertLine(EscapeTags(line));
    return Join(lines, "\n");
}

} // namespace Platform::Core
