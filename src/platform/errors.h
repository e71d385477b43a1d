#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace kvelbor::platform {

// Every error the platform raises carries its Czech message as what().
// Code catches exactly the kind it expects; anything else reaches the
// application's error report, which shows the message unchanged.
class PlatformError : public std::runtime_error {
 public:
  explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};

// A text that is not a number, a whole number or a date.
class ConversionError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// A value stream that is short or damaged.
class StreamReadError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// The message of a file that could not be written: Soubor „<path>“ nelze zapsat.
inline std::string fileWriteErrorText(const std::string& path) { return "Soubor „" + path + "“ nelze zapsat."; }

// An INI file that could not be written; what() is fileWriteErrorText().
class IniWriteError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// The registry stand-in could not be read or written.
class RegistryError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// A list read outside its items.
class ListIndexError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// A file that could not be created or replaced; what() names it in Czech,
// and cause() says why in a sentence of its own (the whole message when no
// cause is known), for a writer that puts its own first line before it.
class FileWriteError : public PlatformError {
 public:
  explicit FileWriteError(const std::string& message) : PlatformError(message), cause_(message) {}
  FileWriteError(const std::string& message, std::string cause) : PlatformError(message), cause_(std::move(cause)) {}

  const std::string& cause() const { return cause_; }

 private:
  std::string cause_;
};

}  // namespace kvelbor::platform
