// The form in which save parts lie on disk: the MD5 of the plain text, two digits, and the scrambled bytes in
// Base64. It shows up damage and puts off casual editing; it is no encryption.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nv::DataProtect {

// The text as it is while an AOA switches scrambling off.
std::string EncryptTextStr(std::string_view text);
// Plain JSON passes unchecked. Nothing when the check fails.
std::optional<std::string> DecryptTextStr(std::string_view text);

}  // namespace nv::DataProtect
