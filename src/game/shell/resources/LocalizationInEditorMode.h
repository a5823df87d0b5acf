#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "game/shell/resources/Language.h"

namespace nv {

// The dictionary of one language, and the filling of its texts. The game asks through LocalizationFish.
class LocalizationInEditorMode {
public:
    using Dictionary = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

    static void SetDictionary(Dictionary dic, Language language);
    static bool IsEmpty() { return !_dicFont; }

    // Without a dictionary, the key comes back as it is.
    static std::string Get(std::string_view key, FormatArgs args);
    static bool IsExists(std::string_view key);

    // Fills "{0}" and "{1:n0}" from the arguments, and "{key}" with that key's text as it stands. A piece
    // that cannot be filled stays as written; the text ends at a "{" that is never closed.
    static std::string Format(const Dictionary& dic, std::string_view format, FormatArgs args);

    // Logs the error for a key that the player would see raw.
    static void ReportMissing(std::string_view key);

private:
    static inline std::optional<Dictionary> _dicFont;
    static inline Language _language = Language::None;
};

}  // namespace nv
