#pragma once

#include <string>
#include <string_view>

namespace kvelbor::platform {

// Text comparisons. Every text is UTF-8.

// The sort order of journal columns: the Windows-1250 bytes compared one by one,
// "a".."z" as "A".."Z" and every other byte by its code (so letters with
// diacritics come after "Z"); a prefix sorts first. A character without a
// Windows-1250 byte counts as "?". Returns <0, 0 or >0.
int compareSortText(std::string_view a, std::string_view b);
// Appends the bytes compareSortText compares, for sorting many texts: two keys
// compared byte by byte (as std::string does) are in the order of their texts.
void appendSortTextKey(std::string& out, std::string_view text);

// Every letter that Windows-1250 holds in both cases becomes its capital
// ("nájem" -> "NÁJEM"); "ß", other characters and malformed bytes stay as they are.
std::string czechUpper(std::string_view text);
// The reverse: every such capital becomes its small letter.
std::string czechLower(std::string_view text);

// Equal apart from letter case: the Czech upper-case forms are the same.
bool sameTextIgnoringCase(std::string_view a, std::string_view b);

// Czech alphabetical order ignoring letter case. Letters are ordered
// a b c č d e f g h ch i j k l m n o p q r ř s š t u v w x y z ž, with "ch" one
// letter after "h". Letters with other accents (á, é, ě, í, ó, ú, ů, ý, ď, ň, ť
// and the foreign ones Windows-1250 holds, such as ä or ł) sort with their base
// letter and differ from it only when the texts are otherwise equal. Digits
// come before letters, and every other character before digits, by its code.
// Texts that are still equal are ordered by their code points, so the order
// is total and only equal texts compare as 0.
int czechCollate(std::string_view a, std::string_view b);

}  // namespace kvelbor::platform
