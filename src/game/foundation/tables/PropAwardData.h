#pragma once

#include <array>
#include <string>

namespace nv {

namespace Json {
class Value;
}

// One prize slot of a PropAwardData.
struct stPropInfo {
    std::string m_propID;
    int m_propIDMinNum = 0;
    int m_propIDMaxNum = 0;
    int m_propIDProbability = 0;
};

// What landing a given fish can give besides itself: one of four prizes.
struct PropAwardData {
    explicit PropAwardData(const Json::Value& row);

    const std::string& PropID() const { return m_propID; }
    int PropProbability() const { return m_propProbability; }
    stPropInfo Propinfo(int index) const { return propinfo.at(index); }

    std::string m_propID;  // the fish
    int m_propProbability = 0;
    std::string m_desc;

    std::array<stPropInfo, 4> propinfo;
};

}  // namespace nv
