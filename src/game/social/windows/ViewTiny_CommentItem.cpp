#include "game/social/windows/ViewTiny_CommentItem.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_CommentItem);

void ViewTiny_CommentItem::Show() {
    NotYet("ViewTiny_CommentItem::Show");
}

void ViewTiny_CommentItem::In() {
    NotYet("ViewTiny_CommentItem::In");
}

}  // namespace nv
