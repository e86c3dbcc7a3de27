// More controls of a form: the bevel, a frame drawn on the form, and the
// timer, whose ticks run on the thread that made it.
#pragma once

#include "Classes.h"
#include "Controls.h"
#include "WindowBinding.h"

// A sunken etched frame, drawn by the parent: a window in its place would
// hide the windowless controls that it frames.
class TBevel : public TGraphicControl {
public:
  explicit TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {}

protected:
  void Paint() override;
};

// Raises OnTimer every Interval milliseconds while Enabled, from the message
// loop of the thread that made it. It ticks only with a handler assigned;
// changing Interval, Enabled or the handler starts the count anew.
class TTimer : public TComponent, public TWindowTarget {
public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  UINT Interval() const { return FInterval; }
  void SetInterval(UINT Value);

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);

  const TNotifyEvent& OnTimer() const { return FOnTimer; }
  void SetOnTimer(TNotifyEvent Value);

  // An exception leaving OnTimer is reported by the window's dispatch; the
  // ticks go on.
  void WndProc(TMessage& Message) override;

private:
  void UpdateTimer();

  UINT FInterval = 1000;
  bool FEnabled = true;
  TNotifyEvent FOnTimer;
  TWindowHandle FHandle;
};
