// File names as text.
#pragma once

#include <string>

// FileName with the extension of its file-name part replaced by Extension
// (which carries its "."): the text from the last "." after the folder part
// on. The folder part ends at the last "\", "/" or ":" (a drive "X:"), so a
// "." in a folder's name does not count. A name without an extension gets
// Extension appended.
std::string ChangeFileExt(const std::string& FileName, const std::string& Extension);
