#include "engine/io/KeyValueStore.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"

namespace nv::KeyValueStore {
namespace {

namespace fs = std::filesystem;

struct Store {
    fs::path file;
    JsonValue values = JsonValue::object();
    bool changed = false;
    // The file is there but could not be read (no descriptor left, an input/output error): it is kept as it
    // is, read again at the next use, and not written over until it has been read.
    bool unread = false;
    // Set by the disk writer when a write of the store failed, so that the next save writes it again.
    std::shared_ptr<std::atomic<bool>> failed = std::make_shared<std::atomic<bool>>(false);
};

// Moved aside, so that the next save does not destroy what could still be recovered; nor does a later damage
// destroy an earlier one.
void SetAside(const fs::path& file, std::string_view why) {
    fs::path aside = file.native() + ".damaged";
    for (int number = 2; Files::Exists(aside); ++number)
        aside = file.native() + ".damaged" + std::to_string(number);
    std::error_code ignored;
    fs::rename(file, aside, ignored);
    Log::Warning("{} cannot be read ({}), and is kept as {}", file.string(), why, aside.filename().string());
}

// Only a file that was read and holds no object is damaged. `again`: a file that could not be opened before,
// whose failing again was told already.
Store Load(const fs::path& file, bool again = false) {
    Store store{.file = file};
    std::error_code failed;
    const std::optional<std::string> text = Files::Read(file, failed);
    if (!text) {
        if (failed == std::errc::no_such_file_or_directory) return store;
        if (Files::IsDamaged(failed)) {
            SetAside(file, failed.message());
            return store;
        }
        if (!again)
            Log::Warning(
                "{} cannot be opened now ({}); it is kept as it is, and read again before it is written",
                file.string(), failed.message());
        store.unread = true;
        return store;
    }
    JsonValue values = JsonValue::parse(*text, nullptr, false);
    if (values.is_object()) {
        store.values = std::move(values);
    } else {
        SetAside(file, "it holds no object");
    }
    return store;
}

Store& Current() {
    static Store store;
    if (const fs::path file = Files::DataDirectory() / "preferences.json"; store.file != file) {
        store = Load(file);
    } else if (store.unread) {
        // What was set meanwhile stays, over what the file holds.
        Store read = Load(file, true);
        if (!read.unread) {
            Log::Info("{} could be read again", file.string());
            read.values.update(store.values);
            read.changed = store.changed;
            read.failed = store.failed;
            store = std::move(read);
        }
    }
    return store;
}

JsonValue Get(std::string_view key) {
    return Current().values.value(std::string(key), JsonValue());
}

void Set(std::string_view key, JsonValue value) {
    if (Get(key) == value) return;
    Store& store = Current();
    store.values[std::string(key)] = std::move(value);
    store.changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const JsonValue value = Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const JsonValue value = Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

bool HasKey(std::string_view key) {
    return !Get(key).is_null();
}

bool IsRead() {
    return !Current().unread;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    Store& store = Current();
    if (store.values.erase(std::string(key)) > 0) store.changed = true;
}

void DeleteAll() {
    Store& store = Current();
    store.values.clear();
    store.changed = true;
}

bool Save() {
    Store& store = Current();
    if (store.unread) return true;  // written once it has been read
    if (store.failed->exchange(false)) store.changed = true;
    if (!std::exchange(store.changed, false)) return true;
    DiskWriter::Hand([file = store.file, bytes = PrintJson(store.values), failed = store.failed] {
        if (!Files::WriteAtomic(file, bytes)) *failed = true;
    });
    return true;
}

}  // namespace nv::KeyValueStore
