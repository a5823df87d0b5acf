/*
 * Keeps the running language on one component, reached through static functions, and derives the
 * asset folders from it. The folder text is cached in _strFolder, so a change of language has to
 * go through SetLan, which refreshes both.
 */
#include "game/shell/resources/Lang.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"

namespace nv {
namespace {

// Indexed by the value of Language, so the order must match that enum: Lan_English is 3 and gives
// "English/".
constexpr std::array kFolderOfLanguage{"", "ChineseHans/", "ChineseTrandition/", "English/", "Indonesia/"};

}  // namespace

NV_COMPONENT(Lang);

void Lang::Describe(Fields& fields) {
    fields("mode", _eMode);
    fields("language", _eLan);
}

void Lang::OnCreate() {
    s_instance = this;
    _eLan = s_startLanguage.value_or(_eLan);
}

Language Lang::eLan() {
    return s_instance ? s_instance->_eLan : Language::None;
}

void Lang::SetLan(Language language) {
    // Needs the component to have been created; the static readers, by contrast, have an answer
    // without it.
    s_instance->_eLan = language;
    SetPath();
}

void Lang::SetPath() {
    // The cached folder stays as it was in this case.
    if (eLan() == Language::None) return Log::Error("你让我去哪里找多语言资源。。");
    _strFolder = kFolderOfLanguage.at(static_cast<std::size_t>(eLan()));
}

const std::string& Lang::GetLangFolderStr() {
    // Empty means not worked out yet, as each real language has a folder.
    if (_strFolder.empty()) SetPath();
    return _strFolder;
}

namespace {

std::string NickNamePathOf(std::string_view folder) {
    return folder.empty() ? "NickName/" : "Localization/NickName/" + std::string(folder);
}

}  // namespace

std::string Lang::GetNickNamePath() {
    // Without a component the shared folder is used, so GetLangFolderStr is not asked for a
    // language that is still None.
    const bool perLanguage = s_instance && eMode() == LangMode::MultiLang;
    return NickNamePathOf(perLanguage ? GetLangFolderStr() : "");
}

std::vector<std::string> Lang::EveryNickNamePath() {
    std::vector<std::string> paths;
    // The empty first entry yields the shared "NickName/" folder.
    for (const std::string_view folder : kFolderOfLanguage) paths.push_back(NickNamePathOf(folder));
    return paths;
}

std::shared_ptr<Texture> Lang::ResTex(std::string_view strName) {
    return Texture::Load("Localization/Texture/" + GetLangFolderStr() + std::string(strName));
}

// No sprite carries lettering and one set of faces covers all four languages, so only labels change.
void Lang::LocalizeMultiLang(const Action& actEnd) {
    SetPath();
    Label::Retranslate();
    actEnd();
}

}  // namespace nv
