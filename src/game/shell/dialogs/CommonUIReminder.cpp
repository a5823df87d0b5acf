/*
 * Puts a banner under the popup parent from a template, fills its label, fits both plates to the
 * printed text and leaves the callback to WeXo_Destroy. The text goes in before the plates are
 * measured, since their width comes from it. m_Obj is shared by all calls and holds the newest
 * banner, the one DestroyGameObj removes.
 */
#include "game/shell/dialogs/CommonUIReminder.h"

#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/WexoUtil.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/WeXo_Destroy.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"WeXo_Tutorial/WeXo_Mark"}, "the reminder's mark");

constexpr int kDepth = 500;
constexpr int kShortText = 4;
constexpr float kShortTextMargin = 2.4f;
constexpr float kUsualMargin = 1.8f;

}  // namespace

void CommonUIReminder::ShowWith(std::string_view text, const std::string& spriteName, Action act,
                                FormatArgs args) {
    m_Obj = Instantiate("WeXo_Tutorial/WeXo_Mark", UISceneManager::IViewTiny());
    m_Obj->SetName("UIReminder");
    m_Obj->GetComponent<Panel>()->SetDepth(kDepth);

    const Ref<Label> label = m_Obj->Find<Label>("WeXo_Label");
    WexoUtil::SetTextWith(label, text, true, args);

    // The count is taken on the text passed in, not on what the label prints. A count of 3 gives
    // 2.4 and a count of 4 gives 1.8, so a label printed 100 wide gets a plate of 240 or 180.
    const float margin = CharCount(text) < kShortText ? kShortTextMargin : kUsualMargin;
    for (const char* path : {"WeXo_Sprite", "WeXo_Sprite/WeXo_Sprite"}) {
        const Ref<Sprite> plate = m_Obj->Find<Sprite>(path);
        if (!spriteName.empty()) plate->SetSprite(spriteName);
        plate->SetWidth(static_cast<float>(RoundToInt(margin * label->PrintedSize().x)));
    }
    m_Obj->GetComponent<WeXo_Destroy>()->Init(std::move(act));
}

void CommonUIReminder::DestroyGameObj() {
    if (m_Obj) m_Obj->Destroy();
}

}  // namespace nv
