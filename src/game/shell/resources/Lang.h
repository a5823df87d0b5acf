#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shell/resources/Language.h"

namespace nv {

class Texture;

enum class LangMode { SingleLang, MultiLang };

// The language in which the game runs, and where that language's own assets lie. It lives in the boot
// scene, and is chosen once at the start.
class Lang : public Component {
public:
    static Ref<Lang> Instance() { return s_instance; }

    // For the host, before the boot scene loads: overrules the scene's language.
    static void SetStartLanguage(Language language) { s_startLanguage = language; }

    static LangMode eMode() { return s_instance ? s_instance->_eMode : LangMode::MultiLang; }

    // None until the component has been created.
    static Language eLan();
    static void SetLan(Language language);

    // Works out the language's folders. Those who read them do it when it has not been done.
    static void SetPath();
    static const std::string& GetLangFolderStr();
    static std::string GetNickNamePath();
    // Each folder that GetNickNamePath may give, for every language and for one.
    static std::vector<std::string> EveryNickNamePath();

    // The language's version of a picture; null when it has none.
    static std::shared_ptr<Texture> ResTex(std::string_view strName);

    // Brings what is on the screen into the current language, and calls back before it returns.
    static void LocalizeMultiLang(const Action& actEnd);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    static inline Ref<Lang> s_instance;
    static inline std::optional<Language> s_startLanguage;
    static inline std::string _strFolder;

    LangMode _eMode = LangMode::MultiLang;
    Language _eLan = Language::Lan_Chinese;
};

}  // namespace nv
