/*
 * Registers the marker component, whose behaviour is entirely in its header.
 */
#include "game/aquarium/widgets/UI_BlackPanel.h"

namespace nv {

NV_COMPONENT(UI_BlackPanel);

}  // namespace nv
