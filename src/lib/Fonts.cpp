/*
 * Turns a TFont into a system font object that the caller owns.
 */
#include "Fonts.h"

#include "SysUtils.h"

TGdiObject CreateFontObject(const TFont& Font) {
  LOGFONTA description{};
  // A negative height asks for the character height rather than the cell's.
  description.lfHeight = -Font.Height();
  description.lfWeight = Font.Style() == TFontStyle::fsBold ? FW_BOLD : FW_NORMAL;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  // Copies at most 31 characters and writes no terminator; the zeroed structure supplies it, and a
  // longer face name is cut short.
  Font.Name().copy(description.lfFaceName, LF_FACESIZE - 1);
  TGdiObject font(CreateFontIndirectA(&description));
  if (!font)
    throw Exception::CreateFmt("Cannot create font %s, system error %lu", Font.Name().c_str(),
                               GetLastError());
  return font;
}
