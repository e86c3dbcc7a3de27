/*
 * Reads the pattern and both designators from Windows and passes them to the portable formatting
 * code. Nothing is cached, so each TimeToStr call queries the system again.
 */
#include <windows.h>

#include "TimeText.h"

namespace {

std::string LocaleText(LCID Locale, LCTYPE Type) {
  // The first call, with no buffer, only asks for the size needed. A failure of either call yields
  // an empty string.
  const int size = GetLocaleInfoA(Locale, Type, nullptr, 0);
  if (size <= 0) return std::string();
  std::string text(static_cast<std::size_t>(size), '\0');
  const int written = GetLocaleInfoA(Locale, Type, &text[0], size);
  // The count includes the terminating null.
  text.resize(written > 0 ? static_cast<std::size_t>(written) - 1 : 0);
  return text;
}

}  // namespace

TLongTimeFormat LongTimeFormatOf(std::uint32_t Locale) {
  return TLongTimeFormat{LocaleText(Locale, LOCALE_STIMEFORMAT), LocaleText(Locale, LOCALE_S1159),
                         LocaleText(Locale, LOCALE_S2359)};
}

TLongTimeFormat LocaleLongTimeFormat() { return LongTimeFormatOf(LOCALE_USER_DEFAULT); }

std::string TimeToStr(TTime Value) { return FormatTimeText(Value, LocaleLongTimeFormat()); }
