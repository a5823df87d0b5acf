#pragma once

#include "game/shell/framework/IView.h"

namespace nv {

// The one full-screen view of a scene. Its template is "UI/IUI/<name>".
class IView_UI : public IView {
public:
    void In() override;
    void Out() override;
    void SetParent(Ref<Node> parent = nullptr) override;

    // The back key, when no popup is open.
    virtual void OnSceneEscape() {}
};

}  // namespace nv
