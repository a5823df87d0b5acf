#pragma once

#include "game/shell/framework/IView.h"

namespace nv {

// A popup. It is on the stack of TinyPanelMgr from its bring-in to its dismissal. Its template is
// "UI/ITiny/<name>". ViewEffectCtrl wraps In and Out in the usual animations.
class IView_Tiny : public IView {
public:
    IView_Tiny();

    void In() override;
    void Out() override { DisMiss(); }
    void SetParent(Ref<Node> parent = nullptr) override;

    // For a popup that animates itself for this long: locks input for the first half.
    void InOver(float time);

    // The back key, while this is the top popup.
    virtual void OnTinyEscape() { Out(); }

    // Keeps the first inner panel just above the popup's own, whatever depth the stack gives that.
    void EnableAdjustChildPanel(bool enable) { m_bAdjustChildPanelDepth = enable; }
    void AdjustChildPanelDepth();

    // A popup that must be answered before any other stays above those that open after it.
    virtual bool StaysOnTop() const { return false; }

private:
    void InBefore();
    void OutAfter();

    bool m_bAdjustChildPanelDepth = false;
};

}  // namespace nv
