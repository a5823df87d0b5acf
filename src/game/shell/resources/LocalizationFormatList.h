#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace nv {

// Lists of texts by language, read from a script such as "hello|bye|@zh|你好|再见".
class LocalizationFormatList {
public:
    void Parsing(std::string_view script);

    // That language's list, else the one before the first marker, else null.
    const std::vector<std::string>* Get(std::string_view lang_type) const;

private:
    OrderedMap<std::string, std::vector<std::string>> langs;
};

}  // namespace nv
