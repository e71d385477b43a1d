#pragma once

#include <QStringList>
#include <string>

namespace kvelbor::desktop {

// Turns a filter text of caption and pattern pairs ("Kvelbor (*.ucet)|*.ucet|
// Všechny soubory|*.*") into the dialog's name filters. Each caption is shown
// as written; patterns separated by ";" are matched as a list, and a pattern
// without a wildcard (".bmp") matches as one ("*.bmp"). The dialog must hide
// the pattern part of each filter so that the caption shows unchanged.
QStringList nameFilters(const std::string& filter);

}  // namespace kvelbor::desktop
