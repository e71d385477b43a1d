/*
 * Checks the link helpers: percentEncode keeps letters, digits and - . _ ~ as they are and writes
 * every other byte as %XX in upper-case hex, so the UTF-8 bytes of á become %C3%A1; mailtoLink
 * appends the encoded subject after "?subject=".
 */
#include "journal/program_links.h"

#include <gtest/gtest.h>

namespace kvelbor {
namespace {

TEST(ProgramLinks, PercentEncodingKeepsOnlyUnreservedCharacters) {
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"Kvelbor 1.4", "Kvelbor%201.4"},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a&b=c?d#e+f/g%h", "a%26b%3Dc%3Fd%23e%2Bf%2Fg%25h"},
      {"Návrh", "N%C3%A1vrh"},
      {"\r\n", "%0D%0A"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(links::percentEncode(c.text), c.encoded) << c.text;
}

TEST(ProgramLinks, MailLinksCarryTheEncodedSubject) {
  EXPECT_EQ(links::mailtoLink("a@b.example", "Kvelbor 1.4 - Ohlaseni chyb"),
            "mailto:a@b.example?subject=Kvelbor%201.4%20-%20Ohlaseni%20chyb");
  // The fixed addresses need no encoding of their own.
  EXPECT_EQ(links::percentEncode(links::kSupportMailbox), "podpora%40kvelbor.example");
  // Only the scheme of the web address is checked.
  EXPECT_EQ(links::kWebSite.substr(0, 8), "https://");
}

}  // namespace
}  // namespace kvelbor
