/*
 * Hands the component's two public fields, under their own names, to the field visitor.
 */
#include "game/player/AOA.h"

namespace nv {

NV_COMPONENT(AOA);

void AOA::Describe(Fields& fields) {
    fields("editorIMEI", editorIMEI);
    fields("bDataProtect", bDataProtect);
}

}  // namespace nv
