#pragma once

// Passwords are never stored as such: each is reduced to a verifier, the
// decimal sum of its Windows-1250 character codes between two fixed markers.
// The markers are part of the stored format (data file cell 82, the registry
// value of the program password), not a secret.

#include <cstdint>
#include <string>
#include <string_view>

namespace kvelbor {

inline constexpr std::string_view kFileVerifierHead = "<<KVELBOR-SOUBOR-HESLO-A>>";
inline constexpr std::string_view kFileVerifierTail = "<<KVELBOR-SOUBOR-HESLO-Z>>";
inline constexpr std::string_view kProgramVerifierHead = "<<KVELBOR-PROGRAMU-HESLO-A>>";
inline constexpr std::string_view kProgramVerifierTail = "<<KVELBOR-PROGRAMU-HESLO-Z>>";
static_assert(kFileVerifierHead.size() == 26 && kFileVerifierTail.size() == 26);
static_assert(kProgramVerifierHead.size() == 28 && kProgramVerifierTail.size() == 28);

// The sum of the Windows-1250 codes of the text's characters, added as a
// 32-bit signed integer; 0 for the empty text. A character without a code
// counts as "?".
std::int32_t sumOfCharCodes(std::string_view utf8);

// The verifier of a typed password.
std::string fileVerifier(std::string_view password);
std::string programVerifier(std::string_view password);

// Whether a typed password fits a stored verifier. A stored verifier shaped
// as marker + decimal number + marker of the given marker length is compared
// by its number alone, so a file protected with other markers still opens
// with its right password; anything else must equal the typed verifier.
bool fileVerifierMatches(std::string_view stored, std::string_view password);
bool programVerifierMatches(std::string_view stored, std::string_view password);

}  // namespace kvelbor
