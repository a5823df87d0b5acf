// How the grades of items look, and the rest of the item windows' palette.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace nv {

// EquipGradeColorOutline casts a grade's index straight to this enum, so the values must run from
// the lowest grade to the highest: grade 3 has index 2 and becomes GC_Blue.
enum class EquipGradeColor { GC_Gray, GC_Green, GC_Blue, GC_Purple, GC_Orange };

}  // namespace nv

namespace nv::StoreInfo {

// The five grades must stay consecutive, because a table index is the grade less GradeNormal. A
// new grade needs an entry in each table and in EquipGradeColor.
inline constexpr int GradeNormal = 1;
inline constexpr int GradeRare = 2;
inline constexpr int GradeNamed = 3;
inline constexpr int GradeSpecial = 4;
inline constexpr int GradeLegend = 5;
inline constexpr int MAKER_ID_NONE = 1;

// A grade outside the five looks like the lowest.
Color GradeColor(int grade);
// Differs from GradeColor only at the lowest grade, which gets the grey colorOutline in place of
// white.
Color GradeColorOutline(int grade);
EquipGradeColor EquipGradeColorOutline(int grade);
// The strings returned here and below are literals, so callers may keep the pointers and must not
// free them.
const char* GradeSprite(int grade);
const char* GradeColorStr(int grade);
// The lowest grade gets a darker grey than strNormal, which would be faint on a bright ground.
const char* GradeColorOnBrightStr(int grade);
// The three chest colours all equal GradeColor.
Color ChestRewardLight1_Color(int grade);
Color ChestRewardLight2_Color(int grade);
Color ChestRewardAlpha_Color(int grade);

// In grade order, lowest first, and indexed without a further check, so it needs one name for each
// grade.
inline constexpr std::array arrStrGradeBg{"equipWhite", "equipGreen", "equipBlue", "equipPurple",
                                          "equipOrange"};

// Colour tags for labels.
inline constexpr const char* strDiffMinus = "[fc1919]";
inline constexpr const char* strDiffPlus = "[68fe3f]";
// The tag names don't follow the grade names: strEpic goes with GradeNamed, strLegend with
// GradeSpecial and strLuxury with GradeLegend.
inline constexpr const char* strNormal = "[C8C8C8]";
inline constexpr const char* strRare = "[54dd5d]";
inline constexpr const char* strEpic = "[1b96ff]";
inline constexpr const char* strLegend = "[d43fff]";
inline constexpr const char* strLuxury = "[ff811b]";
inline constexpr const char* strColorCash_OnBrightBG = "[2F940C]";
inline constexpr const char* strColorCash_OnDarkBG = "[A92C680]";
inline constexpr const char* strColorGold_OnBrightBG = "[BC962C]";
inline constexpr const char* strColorGold_OnDarkBG = "[F3D739]";

// color1 to color5 are in grade order. From color2 on, each repeats the bytes of its grade's tag,
// such as 54dd5d for 84, 221, 93, so change both together. The lowest grade differs: white here,
// but C8C8C8 as a tag.
inline constexpr Color color1 = Color::Bytes(255, 255, 255);
inline constexpr Color color2 = Color::Bytes(84, 221, 93);
inline constexpr Color color3 = Color::Bytes(27, 150, 255);
// As bright as the tag of its grade: a darker purple is lost on the dark plates.
inline constexpr Color color4 = Color::Bytes(212, 63, 255);
inline constexpr Color color5 = Color::Bytes(255, 129, 27);
inline constexpr Color colorAttr = Color::Bytes(64, 168, 254);
inline constexpr Color colorBagBG = Color::Bytes(4, 154, 146);
inline constexpr Color colorBagText = Color::Bytes(0, 120, 105);
inline constexpr Color colorCash_OnBrightBG = Color::Bytes(47, 148, 12);
inline constexpr Color colorCash_OnDarkBG = Color::Bytes(146, 198, 128);
inline constexpr Color colorCash_TopBar = Color::Bytes(188, 255, 185);
inline constexpr Color colorCurVal = Color::Bytes(253, 253, 253);
inline constexpr Color colorDark = Color::Bytes(30, 10, 20);
// This and colorDiffPlus hold the same bytes as strDiffMinus and strDiffPlus.
inline constexpr Color colorDiffMinus = Color::Bytes(252, 25, 25);
inline constexpr Color colorDiffPlus = Color::Bytes(104, 254, 63);
inline constexpr Color colorGold_OnBrightBG = Color::Bytes(188, 150, 44);
inline constexpr Color colorGold_OnDarkBG = Color::Bytes(243, 215, 57);
inline constexpr Color colorGold_TopBar = Color::Bytes(255, 247, 175);
inline constexpr Color colorGray = Color::Bytes(20, 20, 20);
// Alpha is 0, so whatever is tinted with it can't be seen.
inline constexpr Color colorHide = Color::Bytes(255, 255, 255, 0);
inline constexpr Color colorLight = Color::Bytes(240, 183, 46);
inline constexpr Color colorOptionText = Color::Bytes(63, 212, 255);
inline constexpr Color colorOutline = Color::Bytes(128, 128, 128);
inline constexpr Color colorPackageBG = Color::Bytes(60, 160, 255);
inline constexpr Color colorShopBG = Color::Bytes(80, 127, 244);
inline constexpr Color colorShopText = Color::Bytes(36, 95, 150);
// Given as fractions from 0 to 1, not as bytes; it is about 36, 92, 145.
inline constexpr Color colorTabBlue{0.14f, 0.36f, 0.57f};
inline constexpr Color colorTabWhite = Color::Bytes(255, 255, 255);
inline constexpr Color colorTagBlue = Color::Bytes(104, 63, 254);
inline constexpr Color colorTagRed = Color::Bytes(252, 25, 25);
inline constexpr Color colorWhite = Color::Bytes(255, 255, 255);
inline constexpr Color colorWood = Color::Bytes(116, 67, 26);
inline constexpr Color NORMALTOP = Color::Bytes(220, 224, 231);
inline constexpr Color NORMALBOTTOM = Color::Bytes(220, 224, 231);
inline constexpr Color SELECTTOP = Color::Bytes(233, 160, 48);
inline constexpr Color SELECTBOTTOM = Color::Bytes(251, 211, 52);
inline constexpr Color BAGMARKBLACK = Color::Bytes(18, 19, 24);
inline constexpr Color BAGMARKWHITE = Color::Bytes(255, 255, 255);
inline constexpr Color SMALLRED = Color::Bytes(64, 22, 0);
inline constexpr Color CHESTTENDISCOUNTCOLOR = Color::Bytes(223, 79, 15);

}  // namespace nv::StoreInfo
