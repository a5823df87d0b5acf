#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/ImageShape.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The player's profile and settings: name, avatar and id, and the switches for music, effects and vibration.
// It changes the settings record, which goes to disk with the next save. Its account buttons stay hidden.
class ViewTiny_Setting : public IView_Tiny {
public:
    static inline int oldCount = 0;
    void Show();
    void Out() override;

    void RefreshID();
    void ShowAvatar(std::shared_ptr<Texture> tex);  // null changes nothing
    void ShowBindBtnState();
    void ShowBindPhoneState();
    void PutCDKOnSetting();

    static void SwitchBgMusic(bool bOn);
    static void SwitchEffect(bool bOn);
    static void SwitchVIB(bool bOn);
    // Centred on a short screen, a window as high as this one would lie over the gold and the energy of the
    // top bar: this moves what it draws down below them, as far as its foot stays on the screen.
    static void ClearTheTopBar(Node& sheet);

private:
    void OnCreate() override;
    Routine Open();
    void ShowProfile();
    void ShowSwitches();
    void ShowAccountButtons();
    void HidePhoneLine();
    void Flip(void (*setSwitch)(bool), bool bOn);

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnModifyName{this, "m_btnModifyName"};
    Slot<OnclickEnhance> m_btnChangeAvatar{this, "m_btnChangeAvatar"};
    Slot<OnclickEnhance> m_btnMusic{this, "m_btnMusic"};
    Slot<OnclickEnhance> m_btnEffect{this, "m_btnEffect"};
    Slot<OnclickEnhance> m_btnVIB{this, "m_btnVIB"};
    Slot<OnclickEnhance> m_Roast{this, "m_Roast"};
    Slot<OnclickEnhance> m_btnBind{this, "m_btnBind"};
    Slot<OnclickEnhance> m_btnPhone{this, "m_btnPhone"};
    Slot<OnclickEnhance> m_btnSync{this, "m_btnSync"};
    Slots<Node> m_goBtnDisable{this, "m_goBtnDisable"};  // the "off" marks of music, effects and vibration
    Slot<Picture> m_texAvatar{this, "m_texAvatar"};
    Slot<Label> m_lblName{this, "m_lblName"};
    Slot<Label> m_lblID{this, "m_lblID"};
    Slot<Label> m_lblChannelId{this, "m_lblChannelId"};
    Slot<Label> m_lblVersion{this, "m_lblVersion"};
    Slot<Label> m_lblCSPhone{this, "m_lblCSPhone"};
    Slot<Node> m_tmTel{this, "m_tmTel"};
    Slot<Node> m_sprCDKBg{this, "m_sprCDKBg"};
    Slot<Node> m_sheet{this, "m_sheet"};  // all that is drawn
};

}  // namespace nv
