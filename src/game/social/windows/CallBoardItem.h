/*
 * Holds the nodes of one call board page and the entry it shows. A visible page is put together
 * from one frame and one body, with the special button switched apart from both.
 */
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/social/CallBoardItemData.h"

namespace nv {

// One page of the call board: text, a picture, or both, under one or two buttons. The window decides what
// the buttons do; the page only binds them for the entry's button code.
class CallBoardItem : public Component {
public:
    enum class UIParamEnum { label, sprite, texture, button };
    enum class LabelORButtonTypeEnum { TitleLb, ContentLb, Button1, Button2 };

    // The head picture for an entry that names no sprite.
    static constexpr const char* TestSpriteName = "Head_1";

    void Init(CallBoardItemData& entry, bool isspecialin, bool isspecialreturn);
    void _Language();

    // A copy of the entry last passed to Init, with the defaults filled in. Later changes to the
    // caller's entry show only after another Init.
    CallBoardItemData Mydata;

    // The first two nodes are frames with their buttons, the next three are bodies. ShowPages
    // turns on one of each for a known layout code.
    Slot<Node> JustDisplayUI{this, "JustDisplayUI"};
    Slot<Node> CanReturnUI{this, "CanReturnUI"};
    Slot<Node> AllTextPage{this, "AllTextPage"};
    Slot<Node> AllImagePage{this, "AllImagePage"};
    Slot<Node> ImageAndeTextPage{this, "ImageAndeTextPage"};
    Slot<OnclickEnhance> BtnCloset_Only{this, "BtnCloset_Only"};
    Slot<OnclickEnhance> BtnClose{this, "BtnClose"};
    Slot<OnclickEnhance> BtnReturn{this, "BtnReturn"};
    Slot<OnclickEnhance> SpecialBtn{this, "SpecialBtn"};

private:
    void OnCreate() override;
    void ShowPages(int code);
    void Fill(CallBoardItemData& entry);
    void FillPicture(const std::string& name);
    void BindButtons(int buttonCode, bool isspecialreturn);
    std::array<Ref<Node>, 5> PageList() const;

    Slot<Label> TitleLb_AllText{this, "TitleLb_AllText"};
    Slot<Label> TitleLb_TextAndImage{this, "TitleLb_TextAndImage"};
    Slot<Label> ContentLb_AllText{this, "ContentLb_AllText"};
    Slot<Label> ContentLb_ImageAndText{this, "ContentLb_ImageAndText"};
    Slot<Picture> BigFullScreenTexture{this, "BigFullScreenTexture"};
    Slot<Sprite> RoleHeadPicSp{this, "RoleHeadPicSp"};
};

}  // namespace nv
