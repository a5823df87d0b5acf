#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Takes the player's feedback.
class ViewTiny_CommentItem : public IView_Tiny {
public:
    void In() override;
    void Show();
};

}  // namespace nv
