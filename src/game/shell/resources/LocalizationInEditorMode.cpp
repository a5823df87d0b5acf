/*
 * Holds the current language's texts and answers lookups by key. Get finds the row and passes it
 * to Format, which copies plain text and hands each braced piece to FillPiece. A text without a
 * row takes the same path as a literal, after an error if it looks like a key. SetDictionary
 * replaces the texts and the language together.
 */
#include "game/shell/resources/LocalizationInEditorMode.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Enum.h"
#include "game/devtools/DebugSwitch.h"

namespace nv {
namespace {

constexpr auto npos = std::string_view::npos;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "_Confirm", or an id such as "Rod_0001_01" with or without a suffix. Literals and numbers are not.
bool LooksLikeKey(std::string_view text) {
    // Taken as unsigned char because std::isalnum is undefined for negative values, which the
    // bytes of Chinese text can be.
    const auto isKeyCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == ' '; };
    const size_t underscore = text.find('_');
    // Once this passes, the text is not empty and a character follows the first underscore, so the
    // indexing below stays in range.
    if (underscore == npos || underscore + 1 == text.size() || !std::ranges::all_of(text, isKeyCharacter))
        return false;
    // "Rod_0001_01" passes: a capital, a digit after the first underscore, and a second
    // underscore. "Rod_0001" has only one and does not.
    const bool isId =
        std::isupper(text.front()) && IsDigit(text[underscore + 1]) && text.rfind('_') != underscore;
    return underscore == 0 || (isId && !Contains(text, " "));
}

// `piece` includes its braces.
std::string FillPiece(const LocalizationInEditorMode::Dictionary& dic, std::string_view piece,
                      FormatArgs args) {
    // The shortest piece is "{}", so index 1 exists. A leading digit means an argument; anything
    // else is looked up as a key.
    if (IsDigit(piece[1])) return FormatWith(piece, args);
    const auto nested = dic.find(piece.substr(1, piece.size() - 2));
    if (nested == dic.end()) return std::string(piece);
    if (DebugSwitch::LocalizeLog)
        Log::Info("Localization nested key : {} text : {}", nested->first, nested->second);
    // Not scanned for braces again, so two texts that name each other cannot loop.
    return nested->second;
}

}  // namespace

void LocalizationInEditorMode::SetDictionary(Dictionary dic, Language language) {
    _dicFont = std::move(dic);
    // Kept only to name the language in ReportMissing.
    _language = language;
}

std::string LocalizationInEditorMode::Get(std::string_view key, FormatArgs args) {
    if (IsEmpty()) {
        Log::Warning("_dicFont == null ! ! !");
        return std::string(key);
    }
    const auto row = _dicFont->find(key);
    if (row != _dicFont->end()) {
        if (DebugSwitch::LocalizeLog && row->second.empty())
            Log::Warning("_dicFont[key] == string.Empty  key : {}", key);
        return Format(*_dicFont, row->second, args);
    }
    if (LooksLikeKey(key)) ReportMissing(key);
    if (DebugSwitch::LocalizeLog) Log::Warning("Localization the Key not Exist ! : {}", key);
    const std::string text = Format(*_dicFont, key, args);
    if (DebugSwitch::LocalizeLog) Log::Warning("strFormat : {}", text);
    return text;
}

bool LocalizationInEditorMode::IsExists(std::string_view key) {
    if (key.empty() || IsEmpty()) {
        Log::Warning("LocalizationInEditorMode  is not Exist the {}", key.empty() ? "key" : "_dicFont");
        return false;
    }
    // TextHash and std::equal_to<> let a string_view be looked up without building a string.
    return _dicFont->contains(key);
}

std::string LocalizationInEditorMode::Format(const Dictionary& dic, std::string_view format,
                                             FormatArgs args) {
    std::string text;
    for (size_t pos = 0;;) {
        const size_t open = format.find('{', pos);
        // With no further brace, open is npos and the count exceeds what is left; substr stops at
        // the end, so the tail is added before the return.
        text += format.substr(pos, open - pos);
        if (open == npos) return text;
        const size_t close = format.find('}', open);
        if (close == npos) {
            Log::Warning("LocalizationInEditorMode.Format: fail, not found '}}', format={}", format);
            return text;
        }
        // Moved past the brace first, as the piece's length is taken from it: in "Hi {0}!", open
        // is 3, close 5 and pos 6, giving "{0}".
        pos = close + 1;
        text += FillPiece(dic, format.substr(open, pos - open), args);
    }
}

void LocalizationInEditorMode::ReportMissing(std::string_view key) {
    Log::Error("missing text: \"{}\" in {}", key, EnumName(_language));
}

}  // namespace nv
