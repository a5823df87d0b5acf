#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/aquarium/windows/ViewInner_Btn.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// The drawer at the right edge of the aquarium, with a cell for each place in the tank being viewed.
// A selected fish has its information bar and its close-up; closing the drawer removes both.
class ViewInner_InAqua : public IViewInner {
public:
    static inline Ref<ViewInner_InAqua> Instance;

    void UpdateItem();
    void OpenButtonClick();
    void CloseButtonClick();
    // Closes, and takes its handle off the screen too.
    void FullScreenOut();
    bool IsOpen() const { return m_open; }

    void Select(int slot);
    // For a dialog that was dismissed: opens, with that fish selected again.
    void ReturnTo(int slot);

    Slot<ViewInner_Btn> viewInner_Btn{this, "sellButtons"};

private:
    void OnCreate() override;
    void OnUpdate() override { light->SetActive(scrollView->IsDragging()); }
    void EnableItemCheck(int slot);
    void ClearSelection();
    void SetOpen(bool open, float x, float seconds);

    Slot<OnclickEnhance> openButton{this, "open"};
    Slot<OnclickEnhance> closeButton{this, "shut"};
    Slot<OnclickEnhance> m_btnExpand{this, "grow"};
    Slot<Label> m_lblCount{this, "count"};
    Slot<Grid> m_Grid{this, "grid"};
    Slot<ScrollView> scrollView{this, "view"};
    Slot<Node> light{this, "light"};

    bool m_open = false;
};

}  // namespace nv
