#pragma once

#include <QStringList>
#include <string>
#include <vector>

namespace kvelbor::desktop {

// The font list's families from the font database's: each family once under
// its plain name, as a document stores it (without the foundry the database
// adds in brackets where several foundries make it), the Windows names the
// settings store by default ("MS Sans Serif", "Arial") always there, sorted
// without regard to case.
std::vector<std::string> fontListFamilies(const QStringList& database);

}  // namespace kvelbor::desktop
