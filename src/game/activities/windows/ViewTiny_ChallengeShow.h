#pragma once

#include "engine/core/NotYet.h"

namespace nv {

// The window of one challenge chapter.
class ViewTiny_ChallengeShow {
public:
    static inline int m_sIPlace = 0;  // the index of the chosen challenge place

    static void PlayFirework() { NotYet("ViewTiny_ChallengeShow::PlayFirework"); }
};

}  // namespace nv
