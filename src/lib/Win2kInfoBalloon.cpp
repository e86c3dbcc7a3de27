/*
 * Cuts balloon text on storing, so Text() returns the shortened form.
 */
#include "Win2kInfoBalloon.h"

void TacWin2kInfoBalloon::SetText(const std::string& Value) {
  FText = Value.substr(0, MaxTextLength);
}
