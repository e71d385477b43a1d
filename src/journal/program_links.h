#pragma once

#include <string>
#include <string_view>

// Where the program's web and mail commands lead. Every address the program
// opens is written here and nowhere else; the commands take them from here.
namespace kvelbor::links {

// The program's web site ("Internetová stránka", "WWW stránka", the link of
// the about window).
inline constexpr std::string_view kWebSite = "https://www.kvelbor.example/";
// The mailbox of the program's support (the three e-mail commands and the
// link of the about window).
inline constexpr std::string_view kSupportMailbox = "podpora@kvelbor.example";

// Subjects of the messages the mail commands start.
inline constexpr std::string_view kAboutSubject = "Kvelbor 1.4";
inline constexpr std::string_view kSuggestionSubject = "Kvelbor 1.4 - Navrh na vylepseni";
inline constexpr std::string_view kQuestionSubject = "Kvelbor 1.4 - Dotazy k programu";
inline constexpr std::string_view kBugReportSubject = "Kvelbor 1.4 - Ohlaseni chyb";

// Percent-encodes every byte of UTF-8 text except the unreserved characters
// (letters, digits, "-", ".", "_", "~"): "Kvelbor 1.4" -> "Kvelbor%201.4".
std::string percentEncode(std::string_view text);

// "mailto:" + mailbox + "?subject=" + the percent-encoded subject. The
// mailbox is a fixed address of this file and goes in as it is.
std::string mailtoLink(std::string_view mailbox, std::string_view subject);

}  // namespace kvelbor::links
