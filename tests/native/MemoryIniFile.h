// A settings file kept in memory, with a log of its reads and writes and a key
// whose writes it refuses.
#pragma once

#include "lib/IniFiles.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

inline TLongTimeFormat UsLongTimeFormat() { return TLongTimeFormat{"h:mm:ss tt", "AM", "PM"}; }

class TMemoryIniFile : public TCustomIniFile {
public:
  explicit TMemoryIniFile(TLongTimeFormat Format = UsLongTimeFormat())
      : TCustomIniFile("C:\\Program Files\\Hushvale\\Hushvale.ini", std::move(Format)) {}

  // The read is logged even when the entry is absent and the default is returned. An entry that
  // holds an empty string counts as found.
  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) override {
    Log.push_back("read " + Section + "/" + Ident);
    const auto found = Values.find({Section, Ident});
    return found == Values.end() ? Default : found->second;
  }

  void WriteString(const std::string& Section, const std::string& Ident,
                   const std::string& Value) override {
    // Logged before the refusal, so a refused write shows up in Log while Values keeps its old
    // content. The refusal goes by Ident alone, whatever the section.
    Log.push_back("write " + Section + "/" + Ident);
    if (Ident == RefusedIdent) throw WriteError();
    Values[{Section, Ident}] = Value;
  }

  // Looks at a stored value without adding to Log. The pointer stays valid until that entry is
  // erased, and null means it was not written.
  const std::string* Find(const std::string& Section, const std::string& Ident) const {
    const auto found = Values.find({Section, Ident});
    return found == Values.end() ? nullptr : &found->second;
  }

  std::map<std::pair<std::string, std::string>, std::string> Values;
  std::vector<std::string> Log;
  std::string RefusedIdent;
};
