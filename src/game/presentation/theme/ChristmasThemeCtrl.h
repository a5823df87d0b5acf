#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/presentation/theme/ThemeModel.h"

namespace nv {

class Picture;
class Widget;

// The parts of the reel button that Christmas turns into a reindeer's face.
struct ReelFace {
    Ref<Widget> handle;
    Ref<Picture> icon, earLeft, earRight, eyeLeft, eyeRight, nose, redNose, cap;
};

// Dresses the event place for the season: its sky, scenery and water give way to layers of pictures.
// The New Year has the landscape alone; Christmas adds a sleigh in the boat's place, Santa, and the
// reel's face. Add it beside the SceneObject. At any other place it stays idle.
class ChristmasThemeCtrl : public Component {
public:
    static inline Ref<ChristmasThemeCtrl> Instance;

    void ReelIconChange(ReelFace face);
    void ReelOnPressState() { ShowFace(true); }
    void ReelNotPressState() { ShowFace(false); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void TakePictures(std::vector<TexturePtr> pictures);
    Routine BuildAfterAWhile();
    void ShowFace(bool pressed);

    ThemeModel m_CTModel;
    std::vector<TexturePtr> m_pictures;
    bool m_isNewYear = false;
    float _fCacheOffsetX = 0;
    ReelFace m_face;
};

}  // namespace nv
