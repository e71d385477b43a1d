#pragma once

class QCoreApplication;
class QTranslator;

namespace kvelbor::desktop {

// The program speaks Czech only, whatever the process locale: the toolkit's
// own dialogs (print, page setup, colour, file) get Qt's Czech texts, and
// Czech becomes the default locale, so that the numbers and dates those
// dialogs show are Czech too. Our own texts never go through the locale.
// Returns the installed translator, owned by app, or null when Qt's Czech
// translation is not installed (the dialogs then stay in English).
QTranslator* installCzechToolkitTexts(QCoreApplication& app);

}  // namespace kvelbor::desktop
