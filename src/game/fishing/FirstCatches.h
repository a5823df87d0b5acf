// Which of a player's first catches teaches what. A catch's number is the count of fish landed before it.
#pragma once

namespace nv::FirstCatches {

inline constexpr int kStrengthLesson = 0;
inline constexpr int kDistanceLesson = 1;
inline constexpr int kTensionLesson = 2;
inline constexpr int kStunLesson = 4;
inline constexpr int kCastLesson = 6;
inline constexpr int kLastProtected = 7;  // from the tension lesson to this one, first mistakes are forgiven
inline constexpr int kDragLessonStage = 2;

int Current();
bool IsProtected();
// The second catch at the second place. A challenge never is, though it leaves the stage number as it was.
bool IsDragLesson();

}  // namespace nv::FirstCatches
