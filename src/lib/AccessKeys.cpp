/*
 * Scans a caption for its first single "&" and compares the letter after it regardless of case.
 */
#include "AccessKeys.h"

#include <cctype>

char AccessKeyOf(const std::string& Caption) {
  for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    if (Caption[i + 1] != '&') return Caption[i + 1];
    // Skips the pair's second "&", so "A&&&B" gives 'B'.
    ++i;
  }
  return '\0';
}

bool MatchesAccessKey(const std::string& Caption, char Key) {
  const char accessKey = AccessKeyOf(Caption);
  const auto upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
  return accessKey != '\0' && upper(accessKey) == upper(Key);
}
