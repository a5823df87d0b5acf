#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/net/CloudRecords.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The feedback form: the player's words and, if they like, a way to reach them. A text is remembered as sent
// only once the server has stored it, so a send that failed can be tried again.
class ViewTiny_CommentItem : public IView_Tiny {
public:
    static constexpr const char* kFeedbackPlaceholder = "请输入您的反馈";
    static constexpr const char* kContactPlaceholderHant = "您的联系方式（facebook，邮箱）";
    static constexpr const char* kContactPlaceholderHans = "您的联系方式（QQ，手机，邮箱）";
    static constexpr int kShortestFeedback = 4;  // characters

    void In() override;
    void Show() { In(); }
    void _Close();
    void _Refer();

    bool IsSending() const { return m_bSending; }

    void Describe(Fields& fields) override {
        fields("m_strServiceMail", m_strServiceMail);
        fields("m_strServiceQQ", m_strServiceQQ);
    }

private:
    void OnCreate() override;
    void OnAnswer(const std::string& text, std::optional<int> state);

    Slot<TextInput> m_reqFeedBackText{this, "m_reqFeedBackText"};
    Slot<TextInput> m_Postbox{this, "m_Postbox"};
    Slot<Node> m_Inputpostbox{this, "m_Inputpostbox"};
    Slot<Label> m_kefu{this, "m_kefu"};
    Slot<OnclickEnhance> m_btnback{this, "m_btnback"};
    Slot<OnclickEnhance> m_btnrefer{this, "m_btnrefer"};

    ReqFeedBack m_reqFeedBack;
    std::string str;  // the text that the server last stored from this form
    bool m_bSending = false;
    std::string m_strServiceMail;  // the operator's customer service
    std::string m_strServiceQQ;
};

}  // namespace nv
