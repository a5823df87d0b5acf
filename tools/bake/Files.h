#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/Fault.h"

namespace nv::bake {

// The whole of a file. Throws a Fault if it cannot be read.
std::string ReadFile(const Path& file);

// Replaces a file in one move, making its folders, so that no reader ever sees half of it.
void WriteFile(const Path& file, std::string_view bytes);

// The files at any depth below a folder, sorted, leaving out hidden ones. An empty extension takes all; a
// missing folder has none.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension = {});

// A short text that differs whenever the bytes do.
std::string DigestOf(std::string_view bytes);

// Keeps other threads and processes that lock the same file waiting for as long as it lives.
class FileLock {
public:
    explicit FileLock(const Path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_descriptor;
};

}  // namespace nv::bake
