#pragma once

#include <string>
#include <string_view>

#include "game/foundation/JSONObject.h"

namespace nv {

// Reads the columns of one table row into the fields of a record; the field's type decides how. A column that
// is missing or does not parse gives 0, false or the empty text.
class ColumnReader {
public:
    explicit ColumnReader(const Json::Value& row) : m_row(row) {}

    int Whole(std::string_view column) const { return m_row[column].asInt(); }
    std::string Text(std::string_view column) const { return m_row[column].asString(); }

    void operator()(std::string_view column, int& field) const { field = Whole(column); }
    void operator()(std::string_view column, float& field) const { field = m_row[column].asFloat(); }
    void operator()(std::string_view column, bool& field) const { field = m_row[column].asBool(); }
    void operator()(std::string_view column, std::string& field) const { field = Text(column); }

private:
    const Json::Value& m_row;
};

}  // namespace nv
