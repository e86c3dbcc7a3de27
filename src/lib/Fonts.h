// Fonts as the controls show them: a face, a character height in pixels, a
// colour for the text and a weight.
#pragma once

#include <windows.h>

#include <string>

#include "Colors.h"
#include "GdiObjects.h"

enum class TFontStyle { fsNormal, fsBold };

class TFont {
public:
  const std::string& Name() const { return FName; }
  void SetName(const std::string& Value) { FName = Value; }

  // The height of the characters, without the space above them, in pixels.
  int Height() const { return FHeight; }
  void SetHeight(int Value) { FHeight = Value; }

  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { FColor = Value; }

  TFontStyle Style() const { return FStyle; }
  void SetStyle(TFontStyle Value) { FStyle = Value; }

  bool operator==(const TFont& Other) const {
    return FName == Other.FName && FHeight == Other.FHeight && FColor == Other.FColor &&
           FStyle == Other.FStyle;
  }
  bool operator!=(const TFont& Other) const { return !(*this == Other); }

private:
  std::string FName = "MS Sans Serif";
  int FHeight = 11;
  TColor FColor = clWindowText;
  TFontStyle FStyle = TFontStyle::fsNormal;
};

// The system font for Font's face, height and weight; raises when it cannot
// be made.
TGdiObject CreateFontObject(const TFont& Font);
