#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace nv {

class OnclickEnhance;
class Sprite;

// The deck of place icons at the head of a handbook page. Slot 1 is the open book, in front; 2 and 3 are
// the next ones; 0 and 4 are unseen until a turn brings them in. Its own two buttons leaf through the deck
// alone, and leave the page as it is.
class Anima_BookIcon : public Component {
public:
    void InitBookIcon(int iCurPage);
    void PlayPlaceIconAnima(bool bDir);  // true: to the book before
    void ResetPos();

private:
    static constexpr int kSlots = 5;

    struct Pose {
        Vec3 position;
        Vec3 scale;
    };

    void OnCreate() override;
    void ShowIcons(int pageInFront);
    void MoveTo(int slot, int place);
    void StepForward();

    Slot<OnclickEnhance> m_btnLeft{this, "m_btnLeft"};
    Slot<OnclickEnhance> m_btnRight{this, "m_btnRight"};

    std::array<Ref<Sprite>, kSlots> m_arrBookIconSpr;
    std::array<Pose, kSlots> m_arrBeginTm{};
    int _iCurPage = 1;
};

}  // namespace nv
