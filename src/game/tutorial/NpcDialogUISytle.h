#pragma once

namespace nv {

enum class Dialog_Style { Nil, Full, Float, Warning, ArrowText };
enum class Dialog_InputType { Nil, Default, BlackScreen, OtherObject };
enum class Dialog_ContentPlace { Left, Right, Center };
enum class Dialog_NpcType {
    Nil = -1,
    Angel_Large,
    Angel_Small,
    Eva,
    ThunderBro,
    WaterMan,
    BlackHill,
    MaterWang
};

// How a character's dialogue is shown. No dialogue uses one at present.
struct NpcDialogUISytle {
    Dialog_Style eType;
    Dialog_InputType eInputType;
    Dialog_ContentPlace eDescAlign;
    Dialog_NpcType eNpcType;
    float m_fBgAlpha;
};

}  // namespace nv
