#pragma once

// What the client and its browser program say to each other over their socket.
//
//     to the browser      Frame WIDTH HEIGHT | Load ADDRESS | Script CODE | Show
//     from the browser    Finished STATUS ADDRESS | Failed CODE REASON | Message TEXT | Back
//
// Addresses can carry the player's session, which is why none is ever on a command line.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace Platform::WebViewWire {

/// The browser's end of the socket.
inline constexpr int socketDescriptor = 3;

/// Error codes of our own; the browser engine's are positive.
enum ErrorCode { UnsupportedAddress = -1, BrowserEnded = -2 };

enum class Verb : char { Frame = 'A', Load, Script, Show, Finished, Failed, Message, Back };

struct Note {
    Verb verb;
    int number = 0;
    std::string text = {};
};

/// The verb, the number, a blank, the text and a zero byte.
inline std::string Encode(Note note) {
    std::erase(note.text, '\0');
    return char(note.verb) + std::to_string(note.number) + ' ' + note.text + '\0';
}

/// Takes the first whole note off what has been received.
inline std::optional<Note> Take(std::string& received) {
    const std::size_t end = received.find('\0');
    if (end == std::string::npos) return std::nullopt;
    const std::string encoded = received.substr(0, end);
    received.erase(0, end + 1);
    const std::size_t blank = encoded.find(' ');
    if (blank == std::string::npos) return Take(received);
    return Note{Verb(encoded[0]), std::atoi(encoded.c_str() + 1), encoded.substr(blank + 1)};
}

} // namespace Platform::WebViewWire
