/*
 * Turns an item's grade into its colours, label tags and plate sprite. Each lookup goes through
 * GradeIndex, so they agree on what an unknown grade looks like.
 */
#include "game/items/StoreInfo.h"

namespace nv::StoreInfo {
namespace {

// Grades 2 to 5 give 1 to 4, and anything else gives 0, so the result always fits the five-entry
// tables: 4 gives 3, while 0 and 9 both give 0.
int GradeIndex(int grade) {
    return grade >= GradeRare && grade <= GradeLegend ? grade - GradeNormal : 0;
}

}  // namespace

Color GradeColor(int grade) {
    return std::array{color1, color2, color3, color4, color5}[GradeIndex(grade)];
}

Color GradeColorOutline(int grade) {
    return GradeIndex(grade) > 0 ? GradeColor(grade) : colorOutline;
}

EquipGradeColor EquipGradeColorOutline(int grade) {
    return static_cast<EquipGradeColor>(GradeIndex(grade));
}

const char* GradeSprite(int grade) {
    return arrStrGradeBg[GradeIndex(grade)];
}

const char* GradeColorStr(int grade) {
    return std::array{strNormal, strRare, strEpic, strLegend, strLuxury}[GradeIndex(grade)];
}

const char* GradeColorOnBrightStr(int grade) {
    return GradeIndex(grade) > 0 ? GradeColorStr(grade) : "[808080]";
}

Color ChestRewardLight1_Color(int grade) {
    return GradeColor(grade);
}

Color ChestRewardLight2_Color(int grade) {
    return GradeColor(grade);
}

Color ChestRewardAlpha_Color(int grade) {
    return GradeColor(grade);
}

}  // namespace nv::StoreInfo
