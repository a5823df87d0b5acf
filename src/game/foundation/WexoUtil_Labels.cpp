/*
 * Fills labels, shortens amounts of money and shows floating messages. Msg takes a message from a
 * pool, places and fills it, then lifts the others still active. The text effects rewrite what a
 * label holds at that moment, so they must come after the text is set.
 */
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/foundation/WexoUtil.h"
#include "game/shell/dialogs/FloatMsg.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv::WexoUtil {
namespace {

// The path must match the one that TakeFreeMessage instantiates.
const NeededTemplates kTemplates({"UI/FloatMsg"}, "a floating message");

constexpr uint64_t kTenThousand = 10'000;
constexpr uint64_t kHundredMillion = 100'000'000;
// Amounts below this are written out in full: 99,999 stays as it is, while 100,000 becomes 10W.
constexpr uint64_t kFirstShortenedAmount = 100'000;
constexpr Color kShadowColor = kBlack.WithAlpha(0.392f);

// Holds both the messages on screen and the idle ones. An inactive node marks a message as free,
// and the list grows only when none is free.
std::vector<Ref<FloatMsg>> _listCacheMsg;

Ref<FloatMsg> TakeFreeMessage() {
    // A message dies with the window that it last floated over.
    std::erase(_listCacheMsg, nullptr);
    // Each entry is dereferenced here, so the dead ones must already be gone.
    for (auto message = _listCacheMsg.rbegin(); message != _listCacheMsg.rend(); ++message) {
        if (!(*message)->GetNode().IsActive()) return *message;
    }
    const Ref<FloatMsg> message = Instantiate<FloatMsg>("UI/FloatMsg");
    message->GetNode().SetName("floatmsg");
    return _listCacheMsg.emplace_back(message);
}

}  // namespace

std::string GetMoney(uint64_t money) {
    const Language language = LocalizationFish::ELan();
    // The test is a range over the enum, so a language placed between these two gets the short
    // form as well. The divisions drop the rest: 123,456 shows as 12W and 250,000,000 as 2Y.
    if (language >= Language::Lan_Chinese && language <= Language::Lan_Indonesia) {
        if (money > kHundredMillion) return Format("{0}Y", money / kHundredMillion);
        if (money >= kFirstShortenedAmount) return Format("{0}W", money / kTenThousand);
    }
    return ToText(money);
}

std::string GetJewel(uint64_t jewel) {
    return GetMoney(jewel);
}

std::string GetMoneyI32(int money) {
    return GetMoney(money);
}

std::string GetJewelI32(int jewel) {
    return GetJewel(jewel);
}

std::string SafeSubstring(std::string_view s, int start, int len) {
    return Substring(s, start, len);
}

void Msg(std::string strMsg, Color c, Ref<Node> parent, Action actJudge, int fontSize) {
    const Ref<FloatMsg> message = TakeFreeMessage();
    // SetParent also zeroes the position, so a reused message does not start where it last
    // stopped.
    SetParent(message->GetNode(), parent ? parent : UISceneManager::IViewTiny());
    message->Init(std::move(strMsg), c, fontSize, std::move(actJudge));
    // The messages still floating move up out of the new one's way.
    for (const Ref<FloatMsg>& older : _listCacheMsg) {
        if (older != message && older->GetNode().IsActive()) older->Lift(message->Height());
    }
}

void SetTextWith(Ref<Label> lbl, std::string_view str, bool fromLocal, FormatArgs args) {
    // A missing label is logged and skipped, and args count only when str is a key to look up.
    if (!lbl) return Log::Error("SetText has no label. print str: {}", str);
    lbl->SetText(fromLocal ? LocalizationFish::GetWith(str, args) : std::string(str));
}

void SetLblTime(Ref<Label> lbl, std::string_view strTime) {
    lbl->SetText(ConvertCouponTimer(strTime));
}

void SetTextEffect(Ref<Label> lbl, bool isBold, bool isItalic, bool isShadow) {
    if (isBold) SetTextBold(lbl);
    if (isItalic) SetTextItalic(lbl);
    // The shadow comes last because it copies the text, bold and italic marks included.
    if (isShadow) SetTextShadow(lbl);
}

// Wraps whatever the label holds, so a second call on the same text adds a second pair of marks.
void SetTextBold(Ref<Label> lbl) {
    lbl->SetText(FONT_BOLD_PREFIX + lbl->Text() + FONT_BOLD_SUFFIX);
}

void SetTextItalic(Ref<Label> lbl) {
    lbl->SetText(FONT_ITALIC_PREFIX + lbl->Text() + FONT_ITALIC_SUFFIX);
}

void SetTextShadow(Ref<Label> lbl) {
    Node& node = lbl->GetNode();
    // Later calls renew only the text; colour and depth stay as they were when the shadow was
    // made.
    if (const Ref<Label> shadow = node.Find<Label>("Shadow")) return shadow->SetText(lbl->Text());

    const Ref<Node> copy = node.Clone();
    copy->SetName("Shadow");
    SetParent(copy, node);
    // Must follow SetParent, which would set the offset back to zero.
    copy->SetLocalY(-1);
    copy->SetLocalRotation(kNoRotation);
    const Ref<Label> shadow = copy->GetComponent<Label>();
    shadow->SetColor(kShadowColor);
    shadow->SetDepth(lbl->Depth() - 1);
}

void Hide(Ref<Widget> w, bool isHide) {
    if (w) w->GetNode().SetActive(!isHide);
}

}  // namespace nv::WexoUtil
