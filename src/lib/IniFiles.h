// Keys in sections of a settings file, with their values as text.
#pragma once

#include "Classes.h"
#include "SysUtils.h"
#include "TimeText.h"

#include <cstdint>
#include <string>

// A write that the system refused; the message names the file.
class EIniFileException : public Exception {
public:
  using Exception::Exception;
};

// The typed reads and writes of a settings file over its two text operations,
// which are all a store has to provide. Times are texts in TimeFormat.
class TCustomIniFile : public TObject {
public:
  TCustomIniFile(std::string FileName, TLongTimeFormat TimeFormat);

  const std::string& FileName() const { return FFileName; }
  const TLongTimeFormat& TimeFormat() const { return FTimeFormat; }

  // The value's text, or Default when the key is missing.
  virtual std::string ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) = 0;
  // Raises EIniFileException when the value cannot be written.
  virtual void WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) = 0;

  // Default when the key is missing or its text is not an integer (see
  // TryStrToInt).
  std::int32_t ReadInteger(const std::string& Section, const std::string& Ident,
                           std::int32_t Default);
  // Signed decimal text.
  void WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value);

  // ReadInteger with 1 or 0 as its default; true when the integer is not 0.
  bool ReadBool(const std::string& Section, const std::string& Ident, bool Default);
  // "1" or "0".
  void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

  // Default when the key is missing or its text is not a time (see
  // ParseTimeText).
  TTime ReadTime(const std::string& Section, const std::string& Ident, TTime Default);
  // The time in whole seconds, as FormatTimeText gives it.
  void WriteTime(const std::string& Section, const std::string& Ident, TTime Value);

protected:
  // The message of a refused write.
  EIniFileException WriteError() const;

private:
  std::string FFileName;
  TLongTimeFormat FTimeFormat;
};

// A settings file kept by the system's private-profile functions, with times
// in the user's long time format (Windows library only). Making one touches
// no file; every read and write goes to the system at once. FileName must be
// a full path: the system looks for a bare name in the Windows folder.
class TIniFile : public TCustomIniFile {
public:
  explicit TIniFile(const std::string& FileName);
  // Asks the system to flush the file; never raises.
  ~TIniFile() override;

  // At most 2047 characters of a value.
  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) override;
  void WriteString(const std::string& Section, const std::string& Ident,
                   const std::string& Value) override;
};
