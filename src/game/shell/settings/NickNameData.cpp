#include "game/shell/settings/NickNameData.h"

#include <filesystem>

#include "engine/io/Assets.h"
#include "game/foundation/JSONObject.h"
#include "game/shell/resources/Lang.h"

namespace nv {

NickNameData NickNameData::Load() {
    const std::filesystem::path folder = Lang::GetNickNamePath();
    const JSONObject json(Assets::Read((folder / "NickName.json").string()).value_or("{}"));
    const auto words = [&](const char* key) {
        std::vector<std::string> list;
        for (const JSONObject& word : json[key].list()) list.push_back(word.str());
        return list;
    };
    return {words("FirstName1"), words("MidName1"), words("LastName1")};
}

}  // namespace nv
