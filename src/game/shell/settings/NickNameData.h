#pragma once

#include <string>
#include <vector>

namespace nv {

// The words from which random nicknames are built, and those that a nickname may not contain. They are
// read once, in the language of that moment.
struct NickNameData {
    static const NickNameData& Instance();

    std::string TwoPartName() const;
    std::string ThreePartName() const;

    std::vector<std::string> strFirstName;
    std::vector<std::string> strLastName;
    std::vector<std::string> strFirstName1;
    std::vector<std::string> strMidName1;
    std::vector<std::string> strLastName1;
    std::vector<std::string> prohibited;
};

}  // namespace nv
