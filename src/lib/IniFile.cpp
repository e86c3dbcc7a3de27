#include <windows.h>

#include "IniFiles.h"

namespace {
// The system's limit for one value is ours too: longer values are cut here.
const DWORD ValueBufferSize = 2048;
}  // namespace

TIniFile::TIniFile(const std::string& FileName)
    : TCustomIniFile(FileName, LocaleLongTimeFormat()) {}

TIniFile::~TIniFile() {
  // Null section, key and value only flush the system's cached copy.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, FileName().c_str());
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) {
  char buffer[ValueBufferSize];
  const DWORD length = GetPrivateProfileStringA(Section.c_str(), Ident.c_str(), Default.c_str(),
                                                buffer, ValueBufferSize, FileName().c_str());
  return std::string(buffer, length);
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) {
  if (!WritePrivateProfileStringA(Section.c_str(), Ident.c_str(), Value.c_str(),
                                  FileName().c_str()))
    throw WriteError();
}
