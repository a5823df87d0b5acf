// A few flags and counters that outlive the run and belong to the device, not to a player's save.
// They are kept in one file of the data directory, which is read at first use. Main thread only. A file
// that was read and holds no object is set aside as damaged; one that cannot be opened now is left alone.
#pragma once

#include <string>
#include <string_view>

namespace nv::KeyValueStore {

// The fallback is also the answer when the key holds a value of the other type.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);
// False while the file is there but cannot be opened now: it is not taken for a damaged one, and nothing
// replaces it until it has been read.
bool IsRead();

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Hands the changes to the disk writer, which writes them behind the frames in order with the saves; the
// host does so too on pause and quit, and waits for them there. After a failure they are written again at
// the next call. True: what the disk says comes later.
bool Save();

}  // namespace nv::KeyValueStore
