/*
 * Once begun, passes both times to a shared timer helper on each update, along with the callback
 * that destroys the node.
 */
#include "game/foundation/CommonDestroy.h"

#include "game/foundation/WexoUtil.h"

namespace nv {

NV_COMPONENT(CommonDestroy);

void CommonDestroy::Initialize(bool begin, float timer, float reload) {
    m_beginTimer = begin;
    m_fTimer = timer;
    m_fOriginalTimer = reload;
}

void CommonDestroy::Describe(Fields& fields) {
    fields("begin", m_beginTimer);
    fields("timer", m_fTimer);
    fields("reload", m_fOriginalTimer);
}

void CommonDestroy::OnUpdate() {
    // Until m_beginTimer is set, the helper is not called.
    if (m_beginTimer) WexoUtil::TimerUtil(m_fTimer, m_fOriginalTimer, {}, [this] { GetNode().Destroy(); });
}

}  // namespace nv
