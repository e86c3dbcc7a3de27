// Controls: TControl, the windowless TGraphicControl that its parent window
// draws at the control's bounds, and TWinControl, a control with a window of
// its own that paints its windowless children.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes.h"
#include "Fonts.h"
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
  virtual void SetParent(TWinControl* Value);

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
  // from the message loop. While the parent is hidden nothing is asked: it is
  // drawn whole when it is shown.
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

// How a window is made. A class of the system's own (STATIC, BUTTON, EDIT, the
// date-and-time picker) keeps its own window procedure: it is neither
// registered nor bound, and the parent hands the notifications it sends to the
// control's object instead.
struct TCreateParams : TWindowSpec {
  bool SystemClass = false;
};

class TWinControl : public TControl, public TWindowTarget {
public:
  explicit TWinControl(TComponent* AOwner) : TControl(AOwner) {}
  ~TWinControl() override;

  // The window, made on first use; the windows of the controls on it are made
  // with it, in the order the controls joined, so that their z-order is their
  // tab order. A control that joins a parent with a window gets its own at once.
  HWND Handle();
  bool HandleAllocated() const { return FHandle != nullptr; }
  // The window, or nullptr while it is not made.
  HWND AllocatedHandle() const { return FHandle.get(); }

  // The controls whose parent this is, in the order they joined: later ones
  // are painted over earlier ones.
  const std::vector<TControl*>& Controls() const { return FControls; }

  void SetParent(TWinControl* Value) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void Invalidate() override;
  void WndProc(TMessage& Message) override;

  // The window's text; giving it the text it has already changes nothing, so
  // nothing is drawn again.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);

  // What the window's background is filled with; the system controls on it
  // that have no background of their own show it too.
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  HBRUSH BackgroundBrush();

  // The parent's font, unless the control was given one of its own.
  const TFont& Font() const;
  void SetFont(const TFont& Value);
  HFONT FontHandle();

  bool Focused() const { return FHandle && GetFocus() == FHandle.get(); }
  void SetFocus() { ::SetFocus(Handle()); }

  // The control that this one's access key focuses when that is another one
  // (a label's), else nullptr.
  virtual TWinControl* AccessKeyTarget() const { return nullptr; }

  // The control on this one that Window belongs to, or nullptr.
  TWinControl* FindChildControl(HWND Window) const;

protected:
  // How the window is made; a derived class adjusts the parameters first.
  virtual void CreateParams(TCreateParams& Params);
  // Runs once the window exists, before the windows of the controls on it.
  virtual void WindowCreated() {}
  // A notification that the parent's window received from this control's
  // window (WM_COMMAND, WM_NOTIFY, WM_CTLCOLORSTATIC, WM_CTLCOLORBTN): true
  // when the control answered it, its answer in Message.Result.
  virtual bool Reflected(TMessage& Message);
  // Makes Window, another window of this control (the arrows beside an edit),
  // one whose notifications the parent hands to this control too.
  void ClaimWindow(HWND Window);
  // The control's windows went with its parent's: forget them.
  virtual void ReleaseHandle();
  // Destroys the control's windows; those of the controls on it go with them.
  virtual void DestroyHandle();

private:
  friend class TControl;
  void InsertControl(TControl* Control) { FControls.push_back(Control); }
  void RemoveControl(TControl* Control);
  void CreateHandle();
  void FontChanged();
  void ReflectTo(HWND Child, TMessage& Message);
  void WMPaint();
  void WMEraseBkgnd(TMessage& Message);

  std::vector<TControl*> FControls;
  TWindowHandle FHandle;
  std::string FCaption;
  bool FEnabled = true;
  TColor FColor = clBtnFace;
  TGdiObject FBrushObject;
  HBRUSH FBrush = nullptr;
  bool FParentFont = true;
  TFont FFont;
  TGdiObject FFontObject;
};
