/*
 * Turns integers, booleans and times into text and back, over the ReadString and WriteString of a
 * derived store. Reads fall back to the caller's default, while a refused write is for the store
 * to raise, with the exception WriteError builds.
 */
#include "IniFiles.h"

#include "IntegerText.h"

#include <utility>

TCustomIniFile::TCustomIniFile(std::string FileName, TLongTimeFormat TimeFormat)
    : FFileName(std::move(FileName)), FTimeFormat(std::move(TimeFormat)) {}

std::int32_t TCustomIniFile::ReadInteger(const std::string& Section, const std::string& Ident,
                                         std::int32_t Default) {
  // A missing key reads as empty text, which has no digits, so it takes the same path to Default
  // as malformed text.
  return StrToIntDef(ReadString(Section, Ident, std::string()), Default);
}

void TCustomIniFile::WriteInteger(const std::string& Section, const std::string& Ident,
                                  std::int32_t Value) {
  WriteString(Section, Ident, std::to_string(Value));
}

bool TCustomIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) {
  // "2" and "-1" both read as true; "yes" is no integer, so it gives Default, carried through as 1
  // or 0.
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
  WriteString(Section, Ident, Value ? "1" : "0");
}

TTime TCustomIniFile::ReadTime(const std::string& Section, const std::string& Ident,
                               TTime Default) {
  return ParseTimeText(ReadString(Section, Ident, std::string()), FTimeFormat).value_or(Default);
}

void TCustomIniFile::WriteTime(const std::string& Section, const std::string& Ident, TTime Value) {
  WriteString(Section, Ident, FormatTimeText(Value, FTimeFormat));
}

EIniFileException TCustomIniFile::WriteError() const {
  return EIniFileException(Format("Unable to write to %s", FFileName.c_str()));
}
