/*
 * Brings the view in, then starts its particle system.
 */
#include "game/aquarium/windows/ViewInner_QiPao.h"

namespace nv {

NV_COMPONENT(ViewInner_QiPao);

void ViewInner_QiPao::ShowIt() {
    In();
    m_particle->Play();
}

}  // namespace nv
