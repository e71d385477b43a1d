#pragma once

// The texts the hidden state fields hold. Every window compares them
// literally and the settings files store some of them, so each is written
// here once and used by name.


namespace kvelbor::state {

// Yes/no flags ("raz", "editace", "stavnaliste", "serazenelabel", ...).
inline constexpr const char* kYes = "ANO";
inline constexpr const char* kNo = "NE";

// Options that are switched on or off ("ulozlabel", "vyplnlabel",
// "rzaznamylabel", "ikonkylabel", ...).
inline constexpr const char* kOn = "Aktivováno";
inline constexpr const char* kOff = "Zrušeno";

// A window that waits for the user to pick rows in the journal, and the
// end of that wait ("vymenadialog", "vymenadialog2", "akce").
inline constexpr const char* kShown = "Zobrazeno";
inline constexpr const char* kEnded = "Ukončeno";

// The modified flag `konecse`: its design text while the document is as
// opened or saved, "BYLA EDITACE" once its content changed.
inline constexpr const char* kUnmodified = "konecse";
inline constexpr const char* kModified = "BYLA EDITACE";

// Where the file being opened comes from (`kontrolao`).
inline constexpr const char* kOpenFromDialog = "0";
inline constexpr const char* kOpenFromRecentList = "1";
inline constexpr const char* kOpenFromCommandLine = "2";

// The outcome of the file password check (`akceheslo`).
inline constexpr const char* kPasswordMatches = "HESLO JE SHODNÉ";
inline constexpr const char* kPasswordDiffers = "HESLO NENÍ SHODNÉ";
inline constexpr const char* kPasswordDiffersRemoved = "HESLO NENÍ SHODNÉ, HESLO BYLO ZRUŠENO";
inline constexpr const char* kNoPassword = "BEZ HESLA";

}  // namespace kvelbor::state
