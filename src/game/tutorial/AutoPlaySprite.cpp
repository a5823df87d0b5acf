/*
 * Animates a two-frame sprite by rebuilding its name from a stem and the clock on each update,
 * with extra handling for the cast hint.
 */
#include "game/tutorial/AutoPlaySprite.h"

#include "engine/ui/Sprite.h"
#include "game/shell/startup/PreStart.h"
#include "game/tutorial/WeXo_LeadTutorial.h"

namespace nv {
namespace {

constexpr std::string_view kCastHint = "cast";
constexpr Vec2 kCastHintSize{93, 94};

}  // namespace

NV_COMPONENT(AutoPlaySprite);

void AutoPlaySprite::OnCreate() {
    const std::string name(GetComponent<Sprite>()->SpriteName());
    // "cast_1" gives "cast"; a name without an underscore is kept whole.
    m_stem = name.substr(0, name.find('_'));
}

void AutoPlaySprite::OnEnable() {
    if (m_stem == kCastHint && PreStart::iszqw_one) WeXo_LeadTutorial::Instance()->WeXo_Original();
}

void AutoPlaySprite::OnUpdate() {
    const Ref<Sprite> sprite = GetComponent<Sprite>();
    // At 1.25 seconds and 2 frames a second, 2.5 is cut to 2, which gives frame 0.
    sprite->SetSprite(fmt::format("{}_{}", m_stem, static_cast<int>(Time::Now() * frameCount) % 2));
    if (m_stem == kCastHint) sprite->SetSize(kCastHintSize);
}

}  // namespace nv
