#include "game/shell/framework/ViewQueue.h"

#include <array>
#include <deque>
#include <map>

#include "game/quests/QuestUICtrl.h"
#include "game/shell/framework/IView.h"
#include "game/shell/framework/QueueTiny.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/ViewTiny_LevelUp.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/View_Loading.h"

namespace nv {
namespace {

constexpr std::array _strArrTypeAt{"Viewtiny_CallBoard", "ViewTiny_ShopBuy", "ViewTiny_LevelUp",
                                   "ViewTiny_FishBookCompleted", "ViewTiny_Quest"};

std::map<std::string, std::deque<Ref<IView>>> _dic;
Ref<IView> _currUI;
// Each window's turn has its number. A window that died while it waited has lost its turn, and the
// continuation it may still run then must not end the turn of the window shown after it.
unsigned _turn = 0;

Ref<IView> TakeNext() {
    for (const char* className : _strArrTypeAt) {
        std::deque<Ref<IView>>& queue = _dic[className];
        std::erase(queue, nullptr);
        if (queue.empty()) continue;
        const Ref<IView> window = queue.front();
        queue.pop_front();
        return window;
    }
    return nullptr;
}

}  // namespace

void ViewQueue::Add(Ref<IView> window) {
    _dic[std::string(window->ClassName())].push_back(window);
}

bool ViewQueue::BiliBili() {
    return !ViewTiny_LevelUp::qiangzhiyindao6 && UpdateIt();
}

bool ViewQueue::UpdateIt() {
    if (_currUI) return true;
    _currUI = TakeNext();
    if (!_currUI) {
        if (!TUI_WorldSphere::sm_bChallenge && View_Loading::QuestTryShow && QuestUICtrl::Instance)
            QuestUICtrl::Instance->TryShow();
        return false;
    }
    auto& queued = dynamic_cast<QueueTiny&>(*_currUI);
    queued.Act_QueueOut = [turn = ++_turn] {
        if (turn == _turn) _ToNext();
    };
    PreStart::GoCoroutine(queued.Act_QueueIn());
    return true;
}

void ViewQueue::_ToNext() {
    _currUI = nullptr;
}

}  // namespace nv
