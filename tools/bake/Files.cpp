#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

namespace nv::bake {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A directory can be opened as a stream on Linux, so the open alone does not prove that there
    // is a file to read.
    if (!stream || !fs::is_regular_file(file)) {
        throw Fault(file, 0, "cannot be read");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    // The thread's id keeps two writers of one file from sharing a temporary. It lies in the
    // target's folder, hence on the same file system, as the rename needs.
    const Path temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk may show only now; the test has to follow it.
    stream.close();
    if (!stream) {
        fs::remove(temporary);
        throw Fault(file, 0, "cannot be written");
    }
    fs::rename(temporary, file);
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(files);
    return files;
}

std::string DigestOf(std::string_view bytes) {
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    gchar* text = g_compute_checksum_for_data(G_CHECKSUM_MD5, data, bytes.size());
    std::string digest = text;
    g_free(text);
    return digest;
}

FileLock::FileLock(const Path& file) {
    fs::create_directories(file.parent_path());
    m_descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (m_descriptor < 0) {
        throw Fault(file, 0, "cannot be opened for locking");
    }
    // A flock belongs to the open file, not to the process. As each FileLock opens the file anew,
    // two threads of one process exclude each other too, and closing the descriptor releases the
    // lock.
    flock(m_descriptor, LOCK_EX);
}

FileLock::~FileLock() {
    close(m_descriptor);
}

}  // namespace nv::bake
