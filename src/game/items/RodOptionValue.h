#pragma once

#include <string>

namespace nv {

// One extra attribute of a rod or reel, as parsed from the item's attribute text.
struct RodOptionValue {
    // -1, 0 or 1, by display order.
    static int ExtraAttrSort(const RodOptionValue& m, const RodOptionValue& n);

    // The value at this level; 0 for a key that the option table lacks.
    float m_extraAttrVal() const;

    int _UPGNum = 0;
    std::string _key;
    int _No = 0;
    std::string m_strBaptize;  // "O" open, "C" locked against a refit
};

}  // namespace nv
