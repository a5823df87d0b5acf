#pragma once

#include <string>
#include <vector>

namespace nv {

// The words of which nicknames are made, in the current language.
struct NickNameData {
    static NickNameData Load();

    std::vector<std::string> strFirstName1;
    std::vector<std::string> strMidName1;
    std::vector<std::string> strLastName1;
};

}  // namespace nv
