#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nv::bake {

using Path = std::filesystem::path;

// A place in a source file. Line 0 stands for the file as a whole, column 0 for the line as a whole.
struct Place {
    Path file;
    int line = 0;
    int column = 0;  // in characters, from 1

    // "content/tables/Rods.csv:12" or "content/tables/Rods.csv:12:7", with the path relative to the working
    // directory where it lies below it.
    std::string ToString() const;
};

// The line, counted from 1, that holds a byte of a text: turns an XML parser's offsets into places.
int LineAt(std::string_view text, std::ptrdiff_t offset);

// A cell as a message quotes it, in double quotes: its first few words, so that a line of the bake's output
// stays a line however long the cell.
std::string Quote(std::string_view cell);

// The text with each byte that is no character, or a control character other than a line break or a tab,
// shown as \xNN: a message may quote a source's bytes, which a terminal would otherwise take as commands.
std::string Escaped(std::string_view text);

// Something wrong with the content. Thrown from a plan or a job, it fails the bake with "file:line: cause".
class Fault : public std::runtime_error {
public:
    Fault(const Place& place, std::string_view cause);
    Fault(const Path& file, int line, std::string_view cause);
};

}  // namespace nv::bake
