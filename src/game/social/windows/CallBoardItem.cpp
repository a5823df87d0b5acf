/*
 * Fills one page of the call board from an entry and passes its button taps up to the board
 * window. Init runs in a fixed order: it hides the item, binds the buttons, switches on a frame
 * and a body for the entry's layout code, then writes the texts. Fill decides what to write by
 * asking which nodes are active, so the switching has to come first. The window is looked up among
 * the parents at each tap and is not stored.
 */
#include "game/social/windows/CallBoardItem.h"

#include "engine/core/Log.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/Lang.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/HttpBorad.h"
#include "game/social/windows/Viewtiny_CallBoard.h"

namespace nv {
namespace {

using Code = CallBoardCSProtocal;

void OrDefault(std::string& field, const char* key) {
    if (field.empty()) field = LocalizationFish::Get(key);
}

// A button without a BtnName label is left as it is.
void SetButtonName(const Ref<OnclickEnhance>& button, const std::string& text) {
    if (const Ref<Label> label = button->GetNode().Find<Label>("BtnName"))
        label->SetText(LocalizationFish::Shown(text));
}

// This has to tell the page's own switch, as Init calls Fill while the item's node is still off.
bool Shows(const Ref<Node>& page) {
    return page->IsActive();
}

}  // namespace

NV_COMPONENT(CallBoardItem);

// The two close buttons need nothing from an entry, so they are bound once here. The other two
// carry the entry's button code and are bound by each Init.
void CallBoardItem::OnCreate() {
    const auto board = [this] { return GetNode().GetComponentInParents<Viewtiny_CallBoard>(); };
    BtnCloset_Only->onClick.Set(this, [board] { board()->OnPageClose(); });
    BtnClose->onClick.Set(this, [board] { board()->OnPageClose(); });
}

// ShowPages picks from this list by position: 0 and 1 are the frames with one and two buttons, 2
// to 4 the bodies. A change of order here must be made there too.
std::array<Ref<Node>, 5> CallBoardItem::PageList() const {
    return {JustDisplayUI, CanReturnUI, AllTextPage, AllImagePage, ImageAndeTextPage};
}

void CallBoardItem::Init(CallBoardItemData& entry, bool isspecialin, bool isspecialreturn) {
    // Hidden until everything is filled in, so that no half-built page is seen.
    GetNode().SetActive(false);
    Mydata = entry;
    BindButtons(entry.NexUIEnum, isspecialreturn);

    // Must be set before Fill, which reads this button's state to choose the button names.
    SpecialBtn->GetNode().SetActive(isspecialin);
    for (const Ref<Node>& page : PageList()) page->SetActive(false);
    const Ref<Viewtiny_CallBoard> board = GetNode().GetComponentInParents<Viewtiny_CallBoard>();
    if (board) {
        board->GetNode().Find("Panel/Bg")->SetActive(!isspecialin);
        board->GetNode().Find("Panel/TopAndBottomBorder")->SetActive(!isspecialin);
    }
    ShowPages(entry.CurrentUIEnum);
    Fill(entry);
    GetNode().SetActive(true);
}

// For TextBtn_Two, show(1, 2) switches on CanReturnUI and AllTextPage. An unknown code switches on
// nothing, and since Init has turned every page off, the item then appears without frame or body.
void CallBoardItem::ShowPages(int code) {
    const auto show = [this](int frame, int body) {
        PageList()[frame]->SetActive(true);
        PageList()[body]->SetActive(true);
    };
    switch (static_cast<Code>(code)) {
        case Code::TextBtn_One: return show(0, 2);
        case Code::TextBtn_Two: return show(1, 2);
        case Code::ImageBtn_One:
        case Code::ImageBtn_Two: return show(0, 3);
        case Code::ImageAndTextBtn_One: return show(0, 4);
        case Code::ImageAndTextBtn_Two: return show(1, 4);
        default: return;
    }
}

// The defaults are written back into the entry, so that showing it again shows the same.
void CallBoardItem::Fill(CallBoardItemData& entry) {
    OrDefault(entry.title, "_Operating_Activities");
    OrDefault(entry.text_content, "_Operate_Test");
    if (entry.SpriteName.empty()) entry.SpriteName = TestSpriteName;
    OrDefault(entry.Button_Name_1, "_Guide_04");
    OrDefault(entry.Button_Name_2, "_Operate_JumpTo");
    // Copied a second time, because the copy made in Init was taken before the defaults were
    // filled in.
    Mydata = entry;

    if (Shows(AllTextPage)) {
        TitleLb_AllText->SetText(LocalizationFish::Shown(entry.title));
        ContentLb_AllText->SetText(LocalizationFish::Shown(entry.text_content));
    }
    if (Shows(ImageAndeTextPage)) {
        TitleLb_TextAndImage->SetText(LocalizationFish::Shown(entry.title));
        ContentLb_ImageAndText->SetText(LocalizationFish::Shown(entry.text_content));
        RoleHeadPicSp->SetSprite(entry.SpriteName);
    }
    if (Shows(AllImagePage)) {
        FillPicture(entry.Picture_Name);
        if (const Ref<Label> content = BigFullScreenTexture->GetNode().Find<Label>("Content"))
            content->SetText(LocalizationFish::Shown(entry.text_content));
    }
    // Over a picture the special button carries the first name; the frame's own button only closes.
    if (Shows(JustDisplayUI))
        SetButtonName(BtnCloset_Only,
                      SpecialBtn->GetNode().IsActive() ? "_Board_Close" : entry.Button_Name_1);
    if (Shows(CanReturnUI)) {
        SetButtonName(BtnClose, entry.Button_Name_1);
        SetButtonName(BtnReturn, entry.Button_Name_2);
    }
    if (SpecialBtn->GetNode().IsActive()) SetButtonName(SpecialBtn, entry.Button_Name_1);
}

// The game's own picture in the player's language, else the one the board downloaded. Without either the
// page keeps the picture it had.
void CallBoardItem::FillPicture(const std::string& name) {
    if (name.empty()) return;
    std::shared_ptr<Texture> picture = Lang::ResTex(name);
    if (!picture) picture = HttpBorad::LoadBoardImage(name);
    if (picture) BigFullScreenTexture->SetTexture(std::move(picture));
}

// The code and the flag are captured by value: the entry belongs to the caller and need not
// outlive Init.
void CallBoardItem::BindButtons(int buttonCode, bool isspecialreturn) {
    const auto board = [this] { return GetNode().GetComponentInParents<Viewtiny_CallBoard>(); };
    SpecialBtn->onClick.Set(this, [board, buttonCode] { board()->OnSpecial(buttonCode); });
    BtnReturn->onClick.Set(
        this, [board, buttonCode, isspecialreturn] { board()->OnReturn(buttonCode, isspecialreturn); });
}

// Puts a fixed text on the special button. The next Init that shows this button writes the entry's
// first button name over it.
void CallBoardItem::_Language() {
    SetButtonName(SpecialBtn, LocalizationFish::Get("_Go_ShopNow"));
}

}  // namespace nv
