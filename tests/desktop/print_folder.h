/*
 * Sets or clears KVELBOR_PRINT_DIR for the lifetime of one object and puts back its earlier state
 * when that object is destroyed; it also reads a file whole and counts the page objects in PDF
 * bytes.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace kvelbor::desktop::testing {

// Points $KVELBOR_PRINT_DIR somewhere (or nowhere) for one test.
class PrintFolder {
 public:
  // The old value and whether the variable was set at all are both taken before any change, so the
  // destructor can tell an unset variable from an empty one.
  explicit PrintFolder(const QString& folder)
      : old_(qgetenv("KVELBOR_PRINT_DIR")), had_(qEnvironmentVariableIsSet("KVELBOR_PRINT_DIR")) {
    if (folder.isEmpty())
      qunsetenv("KVELBOR_PRINT_DIR");
    else
      qputenv("KVELBOR_PRINT_DIR", folder.toUtf8());
  }
  ~PrintFolder() {
    if (had_)
      qputenv("KVELBOR_PRINT_DIR", old_);
    else
      qunsetenv("KVELBOR_PRINT_DIR");
  }
  PrintFolder(const PrintFolder&) = delete;
  PrintFolder& operator=(const PrintFolder&) = delete;

 private:
  QByteArray old_;
  bool had_;
};

// An unopenable file gives an empty array, the same as an empty file.
inline QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages a PDF holds: its page objects ("/Type /Page", not "/Pages").
inline int pdfPages(const QByteArray& pdf) {
  int pages = 0;
  const QByteArray key("/Type /Page");
  // A match counts unless the next byte is 's', and a match at the very end counts too; for
  // example "/Type /Pages … /Type /Page" gives 1.
  for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1))
    if (at + key.size() >= pdf.size() || pdf[at + key.size()] != 's') ++pages;
  return pages;
}

}  // namespace kvelbor::desktop::testing
