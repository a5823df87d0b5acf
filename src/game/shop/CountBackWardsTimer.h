#pragma once

#include <string>
#include <string_view>

namespace nv {

class Label;

// The count-down of a gift that is on offer for a time.
class CountBackWardsTimer {
public:
    // Writes what is left of `minutes` since `beginDate`, from the first unit that is not zero, and gives its
    // minutes part. Once the time is over it gives -1 and leaves the label alone.
    static int CountBackWards(int minutes, Label& timeLabel, std::string_view beginDate);

    // Without its first word, unless that is the only one.
    static std::string GetArrayEndString(const std::string& text);
};

}  // namespace nv
