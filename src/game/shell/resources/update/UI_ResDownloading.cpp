/*
 * Shows one whole percentage as text and as the filled part of a bar.
 */
#include "game/shell/resources/update/UI_ResDownloading.h"

#include "engine/core/Format.h"

namespace nv {

NV_COMPONENT(UI_ResDownloading);

void UI_ResDownloading::SetPercent(int nPercent) {
    m_objTextLabel->SetText(Format("{0}%", nPercent));
    // The cast keeps the fraction: 40 gives 0.4, where integer division would give 0.
    m_objProgress->SetValue(static_cast<float>(nPercent) / 100);
}

}  // namespace nv
