// Access keys: the letter after "&" in a caption ("&&" stands for "&" itself).
#pragma once

#include <string>

// The caption's access key, or '\0' when it has none.
char AccessKeyOf(const std::string& Caption);

// Whether Key, in either case, is the caption's access key.
bool MatchesAccessKey(const std::string& Caption, char Key);
