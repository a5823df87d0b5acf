// What this process listens on, by the kernel's own tables.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/io/Files.h"

namespace nv {

// The TCP sockets of this process that listen, on any address.
inline int ListeningTcpSockets() {
    std::set<std::string> listening;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        const std::vector<std::string> lines = Split(Files::Read(table).value_or(""), '\n');
        for (size_t i = 1; i < lines.size(); ++i) {
            std::vector<std::string> fields;
            for (const std::string& field : Split(lines[i], ' '))
                if (!field.empty()) fields.push_back(field);
            if (fields.size() > 9 && fields[3] == "0A") listening.insert("socket:[" + fields[9] + "]");
        }
    }
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        count += listening.contains(std::filesystem::read_symlink(entry.path(), unreadable).string()) ? 1 : 0;
    }
    return count;
}

}  // namespace nv
