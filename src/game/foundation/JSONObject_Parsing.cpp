/*
 * Turns JSON text into a tree of nodes by recursive descent. Parsing starts a Parser at the
 * caller's position; ReadValue picks a reader by the first character, and the object and array
 * readers call it again, one level deeper, for what they hold. They all share that one position,
 * which only moves forward. Running out of text inside a container throws.
 */
#include <algorithm>

#include "game/foundation/JSONObject.h"

namespace nv {

// Reads one value, moving the caller's position as it goes.
class JSONObject::Parser {
public:
    Parser(std::string_view text, size_t& pos) : m_text(text), m_pos(pos) {}

    JSONObject ReadValue(int depth) {
        if (depth > kMaxDepth) throw JsonError("the text nests too deeply");
        EatSpace();
        JSONObject node;
        switch (Current()) {
            case '}':
            case ']': ++m_pos; return node;
            case '{': ReadObject(node, depth); return node;
            case '[': ReadArray(node, depth); return node;
            case '"':
                ++m_pos;
                node = JSONObject(Type::STRING, ReadStringValue());
                break;
            default: node = JSONObject(Type::VALUE, ReadNotStringValue()); break;
        }
        // An array tests for its comma right after this, so the space behind a scalar must go
        // here. Close does the same for containers.
        EatSpace();
        return node;
    }

private:
    // Far beyond any file of the game, and well within the stack.
    static constexpr int kMaxDepth = 200;

    enum class Member { Read, NoMore, Malformed };

    void ReadObject(JSONObject& object, int depth) {
        object.UseObject();
        Member member;
        do {
            try {
                member = ReadMember(object, depth);
            } catch (const JsonError& error) {
                // An error passing up through nested objects gains the prefix at each of them;
                // arrays add none.
                throw JsonError(std::string("ParseJsonErr:") + error.what());
            }
        } while (member == Member::Read && Current() == ',');
        if (member != Member::Malformed) Close('}');
    }

    // Starts on the "{" or the "," before the member.
    Member ReadMember(JSONObject& object, int depth) {
        ++m_pos;
        EatSpace();
        // Reached for {} and after a trailing comma, as in {"a":1,}.
        if (Current() == '}') return Member::NoMore;
        const std::string_view key = ReadName();
        EatSpace();
        const char separator = Current();
        ++m_pos;
        if (separator != ':') return Member::Malformed;
        object.SetField(key, ReadValue(depth + 1));
        EatSpace();
        return Member::Read;
    }

    void ReadArray(JSONObject& array, int depth) {
        array.UseArray();
        do {
            ++m_pos;
            EatSpace();
            if (Current() == ']') break;
            array.Add(ReadValue(depth + 1));
        } while (Current() == ',');
        Close(']');
    }

    // Any other character ends the container too, and is left for its parent.
    void Close(char bracket) {
        if (Current() == bracket) ++m_pos;
        EatSpace();
    }

    // Whatever stands before the opening quote is skipped.
    std::string_view ReadName() {
        // With no quote left, find gives npos. The min then puts the position at the end of the
        // text, where npos + 1 would wrap to 0 and read from the start again.
        m_pos = std::min(m_text.find('"', m_pos), m_text.size() - 1) + 1;
        return ReadStringValue();
    }

    // Starts behind the opening quote.
    std::string_view ReadStringValue() {
        // A backslash takes the next character with it, so \" does not end the string. The escapes
        // stay undecoded.
        for (size_t end = m_pos; end < m_text.size(); end += m_text[end] == '\\' ? 2 : 1) {
            if (m_text[end] == '"') return TakeUpTo(end, end + 1);
        }
        return TakeUpTo(m_pos, m_text.size());
    }

    // May take nothing: at the second comma of [1,,2] the text is empty, and the array gets three
    // items.
    std::string_view ReadNotStringValue() {
        for (size_t end = m_pos; end < m_text.size(); ++end) {
            const char c = m_text[end];
            if (IsSpace(c) || c == ',' || c == '[' || c == ']' || c == '{' || c == '}')
                return TakeUpTo(end, end);
        }
        return TakeUpTo(m_pos, m_text.size());
    }

    std::string_view TakeUpTo(size_t end, size_t resumeAt) {
        const std::string_view taken = m_text.substr(m_pos, end - m_pos);
        m_pos = resumeAt;
        return taken;
    }

    void EatSpace() {
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) ++m_pos;
    }

    char Current() const {
        if (m_pos >= m_text.size()) throw JsonError("the text ends too early");
        return m_text[m_pos];
    }

    // Where char is signed, UTF-8 bytes above 0x7F would be negative and count as space without
    // the cast.
    static bool IsSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

    std::string_view m_text;
    size_t& m_pos;
};

JSONObject::JSONObject(std::string_view text) {
    size_t pos = 0;
    Parsing(text, pos);
}

JSONObject::JSONObject(std::string_view text, size_t& pos) {
    Parsing(text, pos);
}

// The tree is complete before it replaces this node, so a throw leaves the old content in place.
void JSONObject::Parsing(std::string_view text, size_t& pos) {
    *this = Parser(text, pos).ReadValue(0);
}

}  // namespace nv
