/*
 * Loads the word lists for nicknames from a JSON file and joins random words from them into names.
 * Instance calls Read once and keeps the result; the two name builders hand their lists to
 * OneOfEach, which draws one word from each in turn.
 */
#include "game/shell/settings/NickNameData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Assets.h"
#include "game/shell/resources/Lang.h"

namespace nv {
namespace {

using Words = std::vector<std::string>;

std::string FileIn(const std::string& folder) {
    return folder + "NickName.json";
}

const Assets::Needed kNames(
    [] {
        std::vector<std::string> files;
        for (const std::string& folder : Lang::EveryNickNamePath()) files.push_back(FileIn(folder));
        return files;
    },
    "the words of the names that the game makes, in every language");

NickNameData Read() {
    const std::string path = Lang::GetNickNamePath() + "NickName";
    const auto json =
        nlohmann::json::parse(Assets::TryRead(FileIn(Lang::GetNickNamePath())).value_or(""), nullptr, false);
    // A missing file gives an empty text, and parsing without exceptions turns that or broken JSON
    // into a discarded value, which is no object; the lists then stay empty for the whole run.
    if (!json.is_object()) {
        Log::Error("这个昵称路径可能有问题： {}", path);
        return {};
    }
    const auto list = [&](const char* key) { return json.value(key, Words()); };
    // The braces fill the fields by position, so this order must match the declaration of
    // NickNameData.
    return {list("FristName"), list("LastName"),  list("FirstName1"),
            list("MidName1"),  list("LastName1"), list("Prohibite")};
}

std::string OneOfEach(std::initializer_list<const Words*> lists) {
    std::string name;
    for (const Words* words : lists) {
        // An empty list adds nothing, so a name can come out short or empty. Range has to leave
        // out its upper bound, or the index would run past the end.
        if (!words->empty()) name += (*words)[Random::Range(0, static_cast<int>(words->size()))];
    }
    return name;
}

}  // namespace

const NickNameData& NickNameData::Instance() {
    static const NickNameData data = Read();
    return data;
}

std::string NickNameData::TwoPartName() const {
    return OneOfEach({&strFirstName, &strLastName});
}

std::string NickNameData::ThreePartName() const {
    return OneOfEach({&strFirstName1, &strMidName1, &strLastName1});
}

}  // namespace nv
