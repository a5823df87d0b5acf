/*
 * Turns job outputs and records into one flat run of bytes and back. Numbers take eight bytes, and
 * texts, lists and maps are preceded by their length or count, so there are no separators to
 * escape. The bytes carry no field names: Packer and Unpacker must handle the same fields in the
 * same order, and a change to one needs the same change in the other. Running out of bytes throws
 * Damaged, which both unpacking functions catch.
 */
#include "bake/Archive.h"

#include <cstdint>
#include <cstring>

namespace nv::bake {
namespace {

struct Damaged {};

struct Packer {
    // Widened to 64 bits so that the stored size does not depend on size_t; the byte order is the
    // machine's own.
    void Put(size_t number) {
        const uint64_t wide = number;
        bytes.append(reinterpret_cast<const char*>(&wide), sizeof wide);
    }

    // "ab" becomes ten bytes: the length 2 in eight, then the two letters.
    void Put(const std::string& text) {
        Put(text.size());
        bytes += text;
    }

    void Put(const Mention& mention) {
        const std::string& file = mention.place.file.native();
        // The closing slash keeps a sibling such as "/content2/a.xml" from matching "/content". A
        // file outside the folder is stored whole, and if its path is absolute, joining it to the
        // content folder on reading gives it back unchanged.
        const std::string prefix = content.native() + '/';
        Put(mention.name);
        Put(file.starts_with(prefix) ? file.substr(prefix.size()) : file);
        Put(static_cast<size_t>(mention.place.line));
    }

    void Put(const JobRecord& record) {
        Put(record.key);
        Put(record.assets);
        Put(record.declared);
        Put(record.required);
    }

    template <class Item>
    void Put(const std::vector<Item>& items) {
        Put(items.size());
        for (const Item& item : items) {
            Put(item);
        }
    }

    template <class Item>
    void Put(const std::map<std::string, Item>& items) {
        Put(items.size());
        for (const auto& [name, item] : items) {
            Put(name);
            Put(item);
        }
    }

    const Path& content;
    std::string bytes{};
};

struct Unpacker {
    std::string_view Take(size_t count) {
        // Comparing with what is left, rather than adding to a position, means a huge damaged
        // count cannot overflow.
        if (count > rest.size()) {
            throw Damaged();
        }
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    size_t Number() {
        uint64_t number = 0;
        // Copied because the number may start at an unaligned address.
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    void Get(std::string& text) { text = Take(Number()); }

    void Get(Mention& mention) {
        Get(mention.name);
        mention.place.file = content / Take(Number());
        mention.place.line = static_cast<int>(Number());
    }

    void Get(JobRecord& record) {
        Get(record.key);
        Get(record.assets);
        Get(record.declared);
        Get(record.required);
    }

    template <class Item>
    void Get(std::vector<Item>& items) {
        // The list grows item by item and reserves nothing from the stored count, so a damaged
        // count ends in Damaged once the bytes run out.
        for (size_t left = Number(); left > 0; --left) {
            Get(items.emplace_back());
        }
    }

    template <class Item>
    void Get(std::map<std::string, Item>& items) {
        for (size_t left = Number(); left > 0; --left) {
            const std::string name(Take(Number()));
            Get(items[name]);
        }
    }

    const Path& content;
    std::string_view rest;
};

}  // namespace

std::string PackOutputs(const Outputs& outputs, const Path& content) {
    Packer packer{content};
    packer.Put(outputs.files);
    packer.Put(outputs.links);
    packer.Put(outputs.declared);
    packer.Put(outputs.required);
    // The bytes are a member, not a local variable, so without the move they would be copied.
    return std::move(packer.bytes);
}

std::optional<Outputs> UnpackOutputs(std::string_view bytes, const Path& content) {
    try {
        Unpacker unpacker{content, bytes};
        Outputs outputs;
        unpacker.Get(outputs.files);
        unpacker.Get(outputs.links);
        unpacker.Get(outputs.declared);
        unpacker.Get(outputs.required);
        return outputs;
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

std::string PackRecords(const JobRecords& records, const Path& content) {
    Packer packer{content};
    packer.Put(records);
    return std::move(packer.bytes);
}

JobRecords UnpackRecords(std::string_view bytes, const Path& content) {
    try {
        JobRecords records;
        // With no records, the Baker finds no job fresh and stages them again.
        Unpacker{content, bytes}.Get(records);
        return records;
    } catch (const Damaged&) {
        return {};
    }
}

}  // namespace nv::bake
