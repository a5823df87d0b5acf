#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace nv {

class IView_Tiny;

// The stack of open popups. It gives each a depth above the one beneath, keeps the grey background
// under the topmost that wants it, and hands the back key to the top. Popups push and pop themselves.
class TinyPanelMgr {
public:
    static constexpr int m_iDepthStart = 25;
    // The depth given to the last popup pushed, before the panel's own is held at the highest; 0 after
    // PopAll.
    static inline int m_CurrPanelDepth = 0;

    static void Push(Ref<IView_Tiny> popup);
    static void Pop(Ref<IView_Tiny> popup);

    // For a change of scene: clears the grey background. The popups stay listed.
    static void PopAll();

    static void Escape();

    static int QueueSize() { return static_cast<int>(Popups().size()); }
    static const std::vector<Ref<IView_Tiny>>& Popups();  // bottom first

    static int GetHighDepth();  // what the next popup would get
    static int GetTopDepth();

    static void LogQueue();
};

}  // namespace nv
