/*
 * Ties the shop records to one file per player. OnStart builds the path from the UID of that
 * moment, so reading and saving must come after it.
 */
#include "game/shop/ActivityInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/player/UserInfo.h"

namespace nv {

NV_COMPONENT(ActivityInfo);

void ActivityInfo::OnStart() {
    s_instance = this;
    m_path = Format("{0}/{1}/LimitShopData.wtf", Files::DataDirectory().string(), UserInfo::PlayerUID);
}

void ActivityInfo::ReadLimitShopData() {
    const std::optional<std::string> text = Files::Read(m_path);
    if (!text) return;
    try {
        // Parsed into a separate value first, so that an error part-way cannot leave a half-filled
        // list.
        if (auto records = FromJsonText<decltype(m_listDataOfItem)>(*text)) m_listDataOfItem = *records;
    } catch (const JsonRecordError& error) {
        Log::Warning("{}: {}", m_path, error.what());
    }
}

bool ActivityInfo::SaveLimitShopData(std::string_view text) const {
    return Files::WriteAtomic(m_path, text);
}

}  // namespace nv
