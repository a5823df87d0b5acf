/*
 * Samples the fishing gauges once a frame into a fixed-length queue, oldest first, so that readers
 * get a glimpse twelve frames old and a tension extrapolated from it.
 */
#include "pilot/AnglerEyes.h"

#include <utility>

#include "game/fishing/InGameData.h"
#include "game/fishing/gauges/SubCtrl_CastPower.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_InGame_SomeEffectCtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"

namespace nv {
namespace {

// The nodes are asked directly, since a search of the screen costs more than a frame.
AnglerEyes::Glimpse AtScreen() {
    AnglerEyes::Glimpse glimpse;
    const SubCtrl_Tension& gauge = *InGameUICtrl::GetCtrl_Tension();
    if (gauge.GetNode().IsActiveInTree()) glimpse.tension = gauge.TensionValue();
    glimpse.isStunLesson = gauge.m_goAngerValue->IsActiveInTree() || gauge.m_goAngerPoint->IsActiveInTree();
    glimpse.powerZone = InGameData::fPowerZoneRatio;
    const SubCtrl_CastPower& meter = *InGameUICtrl::GetCtrl_CastPower();
    if (meter.GetNode().IsActiveInTree()) glimpse.litCells = meter.Index();
    glimpse.isHandOnReel = InGameUICtrl::GetCtrl_Main()->m_goGuideHand->IsActiveInTree();

    for (const Ref<Node>& prompt : InGameUICtrl::GetCtrl_SomeEffect()->m_tmPrompts->Children()) {
        if (!prompt->IsActiveInTree()) continue;
        const Vec3 way = prompt->Find("way")->Up();
        // The sign of y is turned because the screenshot counts y downwards; with several prompts
        // active, the last one wins.
        glimpse.flick = Vec2(way.x, -way.y);
    }
    return glimpse;
}

}  // namespace

void AnglerEyes::Look() {
    const Glimpse now = AtScreen();
    const int frames = Time::FrameCount() - std::exchange(m_lastFrame, Time::FrameCount());
    if (m_glimpses.empty() || frames > kReactionFrames) {
        // Only the tension is filled in, so the needle reads as still, while lit cells, arrows and
        // lessons still have to wait out the reaction delay.
        m_glimpses.assign(kTrendFrames + kReactionFrames + 1, {.tension = now.tension, .flick = {}});
        return;
    }
    // Skipped frames are filled with the current glimpse to keep one entry per frame; a second
    // call within a frame adds nothing.
    for (int frame = 0; frame < frames; ++frame) {
        m_glimpses.pop_front();
        m_glimpses.push_back(now);
    }
}

float AnglerEyes::ExpectedTension() const {
    // From 0.40 to 0.44 over four frames is 0.01 a frame, so twelve frames on gives 0.56.
    const float perFrame = (Seen().tension - m_glimpses.front().tension) / kTrendFrames;
    return Seen().tension + perFrame * kReactionFrames;
}

}  // namespace nv
