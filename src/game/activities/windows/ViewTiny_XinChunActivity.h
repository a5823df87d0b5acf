#pragma once

#include <array>
#include <string>

#include "engine/core/DateTime.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Label;
class OnclickEnhance;
class Picture;

// The hub of the New Year activity: its knot tasks, red packets and fireworks, each with its period, its
// picture and a mark while it has something for the player.
class ViewTiny_XinChunActivity : public IView_Tiny {
public:
    static constexpr int kKnots = 0;
    static constexpr int kRedPackets = 1;
    static constexpr int kFireworks = 2;

    void Show();
    void Close();
    void OnTinyEscape() override { Close(); }

    static std::string SetItemLabel(DateTime start, DateTime end);
    bool IsMarked(int entry) const;

private:
    void OnCreate() override;
    void Open(int entry);
    void RefreshMark(int entry);

    Slot<OnclickEnhance> m_btn_close{this, "m_btn_close"};
    Slots<OnclickEnhance> ClickItems{this, "ClickItems"};
    Slots<Label> m_ItemTime{this, "m_ItemTime"};
    Slots<Picture> m_ItemTexture{this, "m_ItemTexture"};
    Slots<Node> m_Mark{this, "m_Mark"};
};

}  // namespace nv
