// Controls: TControl, the windowless TGraphicControl that its parent window
// draws at the control's bounds, and TWinControl, a control with a window of
// its own that paints its windowless children.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes.h"
#include "Graphics.h"
#include "Types.h"
#include "WindowBinding.h"

using TControlStyle = std::uint32_t;
// The control paints every pixel of its area, so nothing is erased beneath it.
constexpr TControlStyle csOpaque = 0x1;

class TWinControl;

class TControl : public TComponent {
public:
  explicit TControl(TComponent* AOwner) : TComponent(AOwner) {}
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  // A windowed control takes its parent when its window is made.
  void SetParent(TWinControl* Value);

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  // In the parent's client coordinates.
  TRect BoundsRect() const { return Rect(FLeft, FTop, FLeft + FWidth, FTop + FHeight); }

  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

  // Asks for the control's area to be drawn again; the drawing follows later,
  // from the message loop.
  virtual void Invalidate();

  // Hands a message straight to WndProc and gives its result.
  LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam);
  // A control handles no message unless a derived class does; Result stays 0.
  virtual void WndProc(TMessage&) {}

private:
  friend class TWinControl;
  void InvalidateParentArea(const TRect& Area, bool Erase) const;

  TWinControl* FParent = nullptr;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  TControlStyle FControlStyle = 0;
};

class TGraphicControl : public TControl {
public:
  explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

  // Bound to the device context of a paint, with its origin at the control's
  // top-left corner; it draws nowhere between paints.
  TCanvas& Canvas() { return FCanvas; }

  // WM_PAINT with a device context in WParam paints the control into it.
  void WndProc(TMessage& Message) override;

protected:
  virtual void Paint() = 0;

private:
  TCanvas FCanvas;
};

class TWinControl : public TControl, public TWindowTarget {
public:
  explicit TWinControl(TComponent* AOwner) : TControl(AOwner) {}
  ~TWinControl() override;

  // The window, made on first use.
  HWND Handle();
  bool HandleAllocated() const { return FHandle != nullptr; }

  // The controls whose parent this is, in the order they joined: later ones
  // are painted over earlier ones.
  const std::vector<TControl*>& Controls() const { return FControls; }

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void Invalidate() override;
  void WndProc(TMessage& Message) override;

protected:
  // How the window is made; a derived class adjusts the parameters first.
  virtual void CreateParams(TWindowSpec& Params);

private:
  friend class TControl;
  void InsertControl(TControl* Control) { FControls.push_back(Control); }
  void RemoveControl(TControl* Control);
  void WMPaint();
  void WMEraseBkgnd(TMessage& Message);

  std::vector<TControl*> FControls;
  TWindowHandle FHandle;
};
