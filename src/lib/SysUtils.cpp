/*
 * Formats text in two passes, one to measure and one to write, and completes report messages.
 */
#include "SysUtils.h"

#include <cstdarg>
#include <cstdio>

std::string Format(const char* Fmt, ...) {
  va_list args;
  va_start(args, Fmt);
  // The measuring pass uses up its argument list, so the writing pass needs another.
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, Fmt, copy);
  va_end(copy);
  std::string text;
  if (length > 0) {
    // Includes the terminating null, cut off again below.
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(&text[0], text.size(), Fmt, args);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(args);
  return text;
}

std::string ReportText(const std::string& Message) {
  if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.') return Message + ".";
  return Message;
}
