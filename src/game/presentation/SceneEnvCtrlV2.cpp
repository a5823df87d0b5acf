/*
 * Chooses the time of day from the clock and fades sky, scenery and lights into it. About every
 * three seconds OnUpdate passes the clock's state to ChangeDayState, which puts the new pictures
 * on the hidden layer and starts a fade; AdvanceFade then moves it on frame by frame. None of this
 * choosing starts until LoadOn has set _bInitDone. The lights, the layers' blend and m_shares all
 * follow the same progress value.
 */
#include "game/presentation/SceneEnvCtrlV2.h"

#include "engine/core/DateTime.h"
#include "engine/render/Light.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/presentation/SceneMode.h"

namespace nv {
namespace {

constexpr float _fCheckTime = 3;
// The pictures of the next time of day go up this long before it comes, on the loader's thread: read in
// the frame of the change, the sky and the scenery took 13 and 8 ms of it.
constexpr double kPicturesAheadSeconds = 2 * _fCheckTime;
constexpr int kDuskSecond = 300;
constexpr int kNightSecond = 360;

constexpr float kSkyDriftSeconds = 90;
constexpr float kChallengeSkyDriftSeconds = 30;

// The bayou's lamps are dimmer than those of the other places.
constexpr int kDimStage = 2;

}  // namespace

NV_COMPONENT(SceneEnvCtrlV2);

// Only the last digit of the minute counts. At 12:34:59 the sum is 4 * 60 + 59 = 299, still day;
// 12:35:00 gives 300, dusk; 12:36:00 gives 360, and night lasts to 599.
SceneEnvCtrlV2::DayState SceneEnvCtrlV2::DayStateAt(const DateTime& clock) {
    const int second = clock.Minute() % 10 * 60 + clock.Second();
    if (second < kDuskSecond) return DayState::baitian;
    return second < kNightSecond ? DayState::bangwan : DayState::wanshang;
}

void SceneEnvCtrlV2::Describe(Fields& fields) {
    fields("m_texSkyA", m_texSky[0]);
    fields("m_texSkyB", m_texSky[1]);
    fields("m_texSkyC", m_texSky[2]);
    fields("m_texSkyChallenge", m_texSkyChallenge);
    fields("m_texSkyChallengeTwo", m_texSkyChallengeTwo);
    fields("m_texGameEntryBg", m_texGameEntryBg);
    fields("m_fChangeDuration", m_fChangeDuration);
}

void SceneEnvCtrlV2::OnCreate() {
    Instance = this;
    stageIdx = ScenePlaceData::SelectedStage();
}

// Asks for one step to the next time of day, then withdraws the request if OnUpdate has not taken
// it and lets the clock choose again.
Routine SceneEnvCtrlV2::Opening() {
    co_await Seconds(0.1f);
    m_bNowNext = true;
    m_bAutoSwitch = false;
    co_await Seconds(0.6f);
    m_bNowNext = false;
    m_bAutoSwitch = true;
}

void SceneEnvCtrlV2::OnUpdate() {
    if (m_fade) AdvanceFade(Time::Delta() / m_fChangeDuration);
    if (_bInitDone) {
        DriftSky();
        // The exchange clears the request, so one request moves one step. After night, (2 + 1) % 3
        // = 0 leads back to day.
        if (std::exchange(m_bNowNext, false)) {
            m_bAutoSwitch = false;
            ChangeDayState(static_cast<DayState>((static_cast<int>(m_eCurrDayState) + 1) % m_texSky.size()));
            return;
        }
        _fCheckIt += Time::RealDelta();
        if (_fCheckIt > _fCheckTime) {
            _fCheckIt = 0;
            if (m_bAutoSwitch) {
                ChangeDayState(DayStateAt(DateTime::Now()));
                // Looking two checks ahead makes sure that a check falls before the change. Dusk
                // starts at second 300, so a check at 295 looks at 301 and uploads its pictures.
                PutUpAhead(DayStateAt(DateTime::Now().AddSeconds(kPicturesAheadSeconds)));
            }
        }
    }
    // Only a late challenge loads bird frames, so the moon pulses in the earlier ones.
    if (!m_birdFrames.empty()) {
        FlyBird();
    } else if (m_matStageShadow && SceneMode::IsChallenge()) {
        PulseMoon();
    }
}

void SceneEnvCtrlV2::DriftSky() {
    _fCacheOffsetX -=
        Time::Delta() / (SceneMode::IsChallenge() ? kChallengeSkyDriftSeconds : kSkyDriftSeconds);
    // The offset runs from 1 down to 0; for a picture that repeats, both ends look the same, so
    // the jump back doesn't show.
    if (_fCacheOffsetX <= 0) _fCacheOffsetX = 1;
    m_matSky->SetTextureOffset("_MainTex", {_fCacheOffsetX, 0});
    m_matSky->SetTextureOffset("_Texture2", {_fCacheOffsetX, 0});
}

void SceneEnvCtrlV2::PutUpAhead(DayState state) const {
    if (state == m_eCurrDayState || SceneMode::IsChallenge() || SceneMode::IsCompetition()) return;
    const int hour = static_cast<int>(state);
    Texture::UploadAhead(m_texSky[hour]);
    Texture::UploadAhead(m_texStage[hour]);
}

void SceneEnvCtrlV2::ChangeDayState(DayState state) {
    if (state == m_eCurrDayState) return;
    // The two layers can show only two pictures, so a fade that is still running ends at once.
    if (m_fade) AdvanceFade(1);
    // AdvanceFade takes its target shares from this member, so the old fade has to end before it
    // changes.
    m_eCurrDayState = state;
    if (SceneMode::IsChallenge() || SceneMode::IsCompetition()) return;

    const int hour = static_cast<int>(state);
    // With _bCurrDir set, the second sky picture and layer B are the hidden ones and can change
    // unseen.
    m_matSky->SetTexture(_bCurrDir ? "_Texture2" : "_MainTex", m_texSky[hour]);
    (_bCurrDir ? m_matStageB : m_matStageA)->SetMainTexture(m_texStage[hour]);
    // Starting from the lights as they are, not from the table, avoids a jump when something else
    // has set them.
    const Lighting now{m_lightMain->color, m_lightMain->intensity, m_light_Huanghun->intensity,
                       m_light_Wanshang->intensity};
    m_fade = CrossFade{now, LightingOf(state), m_shares};
}

void SceneEnvCtrlV2::AdvanceFade(float step) {
    const float share = m_fade->progress = Clamp01(m_fade->progress + step);
    const Lighting& from = m_fade->from;
    const Lighting& to = m_fade->to;
    ApplyLighting({Lerp(from.mainColor, to.mainColor, share),
                   Lerp(from.mainIntensity, to.mainIntensity, share), Lerp(from.dusk, to.dusk, share),
                   Lerp(from.night, to.night, share)});
    Vec3 target = kZero;
    target[static_cast<int>(m_eCurrDayState)] = 1;
    // Both ends add up to 1, so each mix of them does too.
    m_shares = Lerp(m_fade->fromShares, target, share);

    // Layer B lies over layer A, and the lower one stays whole for most of the fade so that the sky
    // never shows through the land.
    constexpr float kLowerLayerLead = 4;
    // At blend 0.5, layer A has alpha min(1, 0.5 * 4) = 1 and B 0.5. A starts to thin only past
    // 0.75: at 0.9 it has 0.4.
    const float blend = _bCurrDir ? share : 1 - share;
    m_matSky->SetFloat("_Blend", blend);
    m_matStageA->SetColor(kWhite.WithAlpha(Clamp01((1 - blend) * kLowerLayerLead)));
    m_matStageB->SetColor(kWhite.WithAlpha(blend));
    if (share < 1) return;
    // The layer just shown is now the one to fade away from, so the next fade runs the other way.
    _bCurrDir = !_bCurrDir;
    m_fade.reset();
}

// Fields left out are 0, which makes ApplyLighting switch that point light off once the fade is
// over.
SceneEnvCtrlV2::Lighting SceneEnvCtrlV2::LightingOf(DayState state) const {
    const bool dim = stageIdx == kDimStage;
    switch (state) {
        case DayState::bangwan:
            return {.mainColor = kWhite, .mainIntensity = 0.3f, .dusk = dim ? 1.4f : 3.5f};
        case DayState::wanshang:
            return {
                .mainColor = Color::Bytes(34, 39, 71), .mainIntensity = 0.64f, .night = dim ? 3.0f : 6.2f};
        default: return {.mainColor = kWhite, .mainIntensity = 0.45f};
    }
}

void SceneEnvCtrlV2::ApplyLighting(const Lighting& lighting) {
    m_lightMain->color = lighting.mainColor;
    m_lightMain->intensity = lighting.mainIntensity;
    m_light_Huanghun->intensity = lighting.dusk;
    m_light_Wanshang->intensity = lighting.night;
    m_light_Huanghun->SetEnabled(lighting.dusk > 0);
    m_light_Wanshang->SetEnabled(lighting.night > 0);
}

// From full: holds, fades out, holds, fades in.
void SceneEnvCtrlV2::PulseMoon() {
    constexpr float kHold = 2;
    constexpr float kFade = 18;
    // One round takes 40 seconds: full until 2, fading until 20, gone until 22, back at 40. At 11
    // seconds alpha is 1 - 9 / 18 + 0 = 0.5.
    m_moonTime = Repeat(m_moonTime + Time::Delta(), 2 * (kHold + kFade));
    const float alpha =
        1 - Clamp01((m_moonTime - kHold) / kFade) + Clamp01((m_moonTime - 2 * kHold - kFade) / kFade);
    m_matStageShadow->SetColor(kWhite.WithAlpha(alpha));
}

void SceneEnvCtrlV2::FlyBird() {
    constexpr float kFrameSeconds = 0.1f;
    // With 4 frames, 1.25 seconds gives frame 12 % 4 = 0. An empty list would divide by zero,
    // which OnUpdate's test prevents.
    m_matStageC->SetMainTexture(m_birdFrames[FloorToInt(Time::Now() / kFrameSeconds) % m_birdFrames.size()]);
}

}  // namespace nv
