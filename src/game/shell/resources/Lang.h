#pragma once

#include "engine/scene/Component.h"
#include "game/shell/resources/Language.h"

namespace nv {

// The language in which the game runs. It lives in the boot scene, and is chosen once at the start.
class Lang : public Component {
public:
    static Ref<Lang> Instance() { return s_instance; }

    // None until the component has been created.
    static Language eLan();
    static void SetLan(Language language);

    // Works out the language's folders.
    static void SetPath();

    void Describe(Fields& fields) override { fields("language", _eLan); }

protected:
    void OnCreate() override { s_instance = this; }

private:
    static inline Ref<Lang> s_instance;
    Language _eLan = Language::Lan_Chinese;
};

}  // namespace nv
