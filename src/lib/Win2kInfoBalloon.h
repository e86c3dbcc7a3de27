// The balloon settings of a tray icon: what the balloon shows when the icon is
// asked to show it.
#pragma once

#include <cstddef>
#include <string>

enum class TBalloonIcon { iiNone, iiInfo, iiWarning, iiError };

class TacWin2kInfoBalloon {
public:
  // The notification area takes at most this many characters of balloon text.
  static constexpr std::size_t MaxTextLength = 255;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value) { FEnabled = Value; }

  TBalloonIcon Icon() const { return FIcon; }
  void SetIcon(TBalloonIcon Value) { FIcon = Value; }

  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& Value) { FTitle = Value; }

  // Milliseconds.
  unsigned Timeout() const { return FTimeout; }
  void SetTimeout(unsigned Value) { FTimeout = Value; }

  bool NoSound() const { return FNoSound; }
  void SetNoSound(bool Value) { FNoSound = Value; }

  const std::string& Text() const { return FText; }
  // Keeps the first MaxTextLength characters of a longer text.
  void SetText(const std::string& Value);

private:
  bool FEnabled = false;
  TBalloonIcon FIcon = TBalloonIcon::iiNone;
  std::string FTitle;
  unsigned FTimeout = 10000;
  bool FNoSound = false;
  std::string FText;
};
