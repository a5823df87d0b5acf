/*
 * Splits a script at its bars into one list per language, where an item starting with "@" names
 * the language of the items after it.
 */
#include "game/shell/resources/LocalizationFormatList.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace nv {

void LocalizationFormatList::Parsing(std::string_view script) {
    langs.Clear();
    std::string language;
    std::vector<std::string> items;
    for (const std::string& item : Split(script, '|')) {
        if (item.starts_with('@')) {
            Log::Info("add lang={}, cur={}", language, items.size());
            // A marker closes the list before it: in "hello|bye|@zh|你好", "@zh" files the first two
            // under the empty name.
            langs.Set(language, std::exchange(items, {}));
            language = item.substr(1);
        } else {
            items.push_back(item);
        }
    }
    // A last marker without items stores nothing, so Get falls back to the unnamed list.
    if (!items.empty()) langs.Set(language, std::move(items));
}

const std::vector<std::string>* LocalizationFormatList::Get(std::string_view lang_type) const {
    return langs.Find(langs.Contains(lang_type) ? lang_type : "");
}

}  // namespace nv
