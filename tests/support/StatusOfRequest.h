#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Text.h"

namespace nv {

// Sends a whole request on a connection of its own, which it closes, and returns the answer's status: 0 for
// none.
inline int StatusOfRequest(int connection, const std::string& request) {
    EXPECT_EQ(send(connection, request.data(), request.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(request.size()));
    std::string answer(64, '\0');
    const ssize_t got = recv(connection, answer.data(), answer.size(), MSG_WAITALL);
    close(connection);
    answer.resize(std::max<ssize_t>(got, 0));
    return answer.starts_with("HTTP/1.1 ") ? ToInt(answer.substr(9, 3)) : 0;
}

}  // namespace nv
