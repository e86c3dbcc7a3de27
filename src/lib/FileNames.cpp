/*
 * Swaps or appends an extension by comparing positions in the text.
 */
#include "FileNames.h"

std::string ChangeFileExt(const std::string& FileName, const std::string& Extension) {
  const std::size_t folderEnd = FileName.find_last_of("\\/:");
  const std::size_t nameStart = folderEnd == std::string::npos ? 0 : folderEnd + 1;
  const std::size_t dot = FileName.rfind('.');
  // In "a.b\c" the dot at 1 precedes the name at 4, so Extension is appended.
  if (dot == std::string::npos || dot < nameStart) return FileName + Extension;
  return FileName.substr(0, dot) + Extension;
}
