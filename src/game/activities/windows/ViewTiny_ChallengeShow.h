#pragma once

namespace nv {

// The window of one challenge chapter.
class ViewTiny_ChallengeShow {
public:
    static inline int m_sIPlace = 0;  // the index of the chosen challenge place
};

}  // namespace nv
