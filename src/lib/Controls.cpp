#include "Controls.h"

#include <algorithm>

#include "SysUtils.h"

namespace {

const char* const WinControlClass = "HushvaleWinControl";

// Pairs BeginPaint with EndPaint even when a control's Paint throws in between.
class TPaintSession {
public:
  explicit TPaintSession(HWND Window) : FWindow(Window), FDC(BeginPaint(Window, &FPaint)) {}
  TPaintSession(const TPaintSession&) = delete;
  TPaintSession& operator=(const TPaintSession&) = delete;
  ~TPaintSession() { EndPaint(FWindow, &FPaint); }

  HDC DC() const { return FDC; }
  const RECT& Dirty() const { return FPaint.rcPaint; }

private:
  HWND FWindow;
  // Must stay declared before FDC: members are initialised in this order, and BeginPaint fills
  // FPaint while FDC is being initialised. The other way round, the braces would clear the filled
  // structure.
  PAINTSTRUCT FPaint{};
  HDC FDC;
};

// Origin and clipping changed for one control are undone before the next.
class TSavedDC {
public:
  explicit TSavedDC(HDC DC) : FDC(DC), FState(SaveDC(DC)) {}
  TSavedDC(const TSavedDC&) = delete;
  TSavedDC& operator=(const TSavedDC&) = delete;
  ~TSavedDC() {
    // SaveDC gives 0 when it fails, and then there is no state to go back to.
    if (FState) RestoreDC(FDC, FState);
  }

private:
  HDC FDC;
  int FState;
};

}  // namespace

TControl::~TControl() {
  if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* Value) {
  if (Value == FParent) return;
  if (FParent) {
    // Comes before FParent changes, because the area to erase lies in the old parent's window.
    InvalidateParentArea(BoundsRect(), true);
    FParent->RemoveControl(this);
  }
  FParent = Value;
  if (FParent) {
    FParent->InsertControl(this);
    Invalidate();
  }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  // The area left behind shows the parent again, so it is erased whatever the style.
  InvalidateParentArea(BoundsRect(), true);
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  Invalidate();
}

void TControl::Invalidate() { InvalidateParentArea(BoundsRect(), (FControlStyle & csOpaque) == 0); }

void TControl::InvalidateParentArea(const TRect& Area, bool Erase) const {
  // A parent without a window yet paints everything once it has one, and a
  // hidden one once it is shown: the system asks a window that appears to
  // paint all of itself.
  if (!FParent || !FParent->HandleAllocated()) return;
  const HWND parent = FParent->AllocatedHandle();
  if (!IsWindowVisible(parent)) return;
  const RECT area = ToRECT(Area);
  InvalidateRect(parent, &area, Erase);
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMessage message{Msg, WParam, LParam, 0};
  WndProc(message);
  return message.Result;
}

void TGraphicControl::WndProc(TMessage& Message) {
  // WM_PAINT without a device context gives nothing to draw into, so it goes the way of other
  // messages.
  if (Message.Msg != WM_PAINT || !Message.WParam) {
    TControl::WndProc(Message);
    return;
  }
  // Unbinds the canvas on leaving, also when Paint throws, so that it never keeps a device context
  // whose paint is over.
  struct TRelease {
    TCanvas& Canvas;
    ~TRelease() { Canvas.SetHandle(nullptr); }
  } release{FCanvas};
  FCanvas.SetHandle(reinterpret_cast<HDC>(Message.WParam));
  Paint();
}

TWinControl::~TWinControl() {
  DestroyHandle();
  // Controls on this one may outlive it, if only until the base destructor frees the components it
  // owns. Without a parent they no longer call RemoveControl on an object that is partly gone.
  for (TControl* control : FControls) control->FParent = nullptr;
}

HWND TWinControl::Handle() {
  if (!FHandle) CreateHandle();
  return FHandle.get();
}

void TWinControl::CreateHandle() {
  // Making the parent's window makes this one's too.
  if (Parent()) Parent()->Handle();
  // When the parent had no window, the call above has come back through this control's own Handle,
  // and a second window would be made here.
  if (FHandle) return;
  TCreateParams params{};
  CreateParams(params);
  if (params.SystemClass) {
    FHandle = CreateSystemWindow(params);
    ClaimWindow(FHandle.get());
  } else {
    RegisterBoundClass(params.ClassName);
    FHandle = CreateBoundWindow(*this, params);
  }
  if (HFONT font = FontHandle())
    SendMessageA(FHandle.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  WindowCreated();
  // FHandle is set by now, so a child that asks for its parent's window gets it at once instead of
  // starting another creation.
  for (TControl* control : FControls)
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->Handle();
}

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  // The children let go of their handles first: their windows go with this one and must not be
  // destroyed a second time.
  for (TControl* control : FControls)
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->ReleaseHandle();
  FHandle.reset();
}

void TWinControl::ReleaseHandle() {
  for (TControl* control : FControls)
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->ReleaseHandle();
  (void)FHandle.release();
}

void TWinControl::CreateParams(TCreateParams& Params) {
  Params.ClassName = WinControlClass;
  Params.Caption = FCaption.c_str();
  Params.X = Left();
  Params.Y = Top();
  Params.Width = Width();
  Params.Height = Height();
  if (Parent()) {
    Params.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    Params.Parent = Parent()->Handle();
  } else {
    Params.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  }
  // A SetEnabled(false) made before the window existed takes effect here.
  if (!FEnabled) Params.Style |= WS_DISABLED;
}

void TWinControl::ClaimWindow(HWND Window) {
  // The cast matters: with two base classes the TWindowTarget part may have another address than
  // the control itself. FindChildControl applies the same cast before it compares.
  SetWindowLongPtrA(Window, GWLP_USERDATA,
                    reinterpret_cast<LONG_PTR>(static_cast<TWindowTarget*>(this)));
}

TWinControl* TWinControl::FindChildControl(HWND Window) const {
  // Only direct children qualify; a window deeper down reports to its own parent.
  if (!Window || GetParent(Window) != FHandle.get()) return nullptr;
  // Only compared, never followed: a window that is not ours may hold anything.
  const auto owner = GetWindowLongPtrA(Window, GWLP_USERDATA);
  for (TControl* control : FControls) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (windowed && windowed->HandleAllocated() &&
        reinterpret_cast<LONG_PTR>(static_cast<TWindowTarget*>(windowed)) == owner)
      return windowed;
  }
  return nullptr;
}

bool TWinControl::Reflected(TMessage&) { return false; }

void TWinControl::SetParent(TWinControl* Value) {
  if (Value == Parent()) return;
  // A control taken off its parent gives its window up; a later Handle call makes a new one from
  // the stored fields.
  if (FHandle && !Value) DestroyHandle();
  TControl::SetParent(Value);
  if (!Value || !Value->HandleAllocated()) return;
  if (FHandle) {
    ::SetParent(FHandle.get(), Value->Handle());
    // An inherited font may differ under the new parent, so it is sent again down the tree.
    FontChanged();
  } else {
    // A new window takes its font as it is made.
    Handle();
  }
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  // The final TRUE has the system repaint both the new place and the area uncovered in the parent,
  // so nothing is invalidated by hand as TControl does.
  if (FHandle) MoveWindow(FHandle.get(), FLeft, FTop, FWidth, FHeight, TRUE);
}

void TWinControl::Invalidate() {
  if (FHandle) InvalidateRect(FHandle.get(), nullptr, TRUE);
}

void TWinControl::SetCaption(const std::string& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  if (FHandle) SetWindowTextA(FHandle.get(), FCaption.c_str());
}

void TWinControl::SetEnabled(bool Value) {
  FEnabled = Value;
  if (FHandle) EnableWindow(FHandle.get(), Value);
}

void TWinControl::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  // FBrush may be the handle that FBrushObject owns, so both are dropped together. BackgroundBrush
  // makes the new one when it is next asked for.
  FBrush = nullptr;
  FBrushObject.reset();
  if (FHandle)
    RedrawWindow(FHandle.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HBRUSH TWinControl::BackgroundBrush() {
  if (!FBrush) {
    if (IsSystemColor(FColor)) {
      // The system's own brushes follow its colour scheme and are never deleted.
      FBrush = GetSysColorBrush(SystemColorIndex(FColor));
    } else {
      FBrushObject.reset(CreateSolidBrush(FColor));
      if (!FBrushObject)
        throw Exception::CreateFmt("Cannot create a brush, system error %lu", GetLastError());
      FBrush = static_cast<HBRUSH>(FBrushObject.get());
    }
  }
  return FBrush;
}

const TFont& TWinControl::Font() const {
  return FParentFont && Parent() ? Parent()->Font() : FFont;
}

void TWinControl::SetFont(const TFont& Value) {
  FParentFont = false;
  FFont = Value;
  FFontObject.reset();
  FontChanged();
}

HFONT TWinControl::FontHandle() {
  // Climbs to the nearest control with a font of its own, or to the top one, so controls that
  // inherit share one font object. That control owns the handle, not the caller.
  if (FParentFont && Parent()) return Parent()->FontHandle();
  if (!FFontObject) FFontObject = CreateFontObject(FFont);
  return static_cast<HFONT>(FFontObject.get());
}

void TWinControl::FontChanged() {
  if (!FHandle) return;
  SendMessageA(FHandle.get(), WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
  for (TControl* control : FControls) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    // A child with its own font ends the descent, since the controls on it inherit from that child
    // and see no change.
    if (windowed && windowed->FParentFont) windowed->FontChanged();
  }
}

void TWinControl::RemoveControl(TControl* Control) {
  FControls.erase(std::remove(FControls.begin(), FControls.end(), Control), FControls.end());
}

void TWinControl::ReflectTo(HWND Child, TMessage& Message) {
  TWinControl* control = FindChildControl(Child);
  // Default handling also covers a null Child, for which FindChildControl finds nothing.
  if (!control || !control->Reflected(Message)) DefaultHandler(Message);
}

void TWinControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT:
      WMPaint();
      break;
    case WM_ERASEBKGND:
      WMEraseBkgnd(Message);
      break;
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // A command from a menu or an accelerator has no window in LParam.
      ReflectTo(reinterpret_cast<HWND>(Message.LParam), Message);
      break;
    case WM_NOTIFY:
      ReflectTo(reinterpret_cast<const NMHDR*>(Message.LParam)->hwndFrom, Message);
      break;
    case WM_NCDESTROY:
      // Closed from outside: the windows are gone, whoever destroyed them.
      DefaultHandler(Message);
      ReleaseHandle();
      break;
    default:
      DefaultHandler(Message);
  }
}

void TWinControl::WMPaint() {
  TPaintSession paint(FHandle.get());
  for (TControl* control : FControls) {
    auto* graphic = dynamic_cast<TGraphicControl*>(control);
    if (!graphic) continue;
    const RECT bounds = ToRECT(graphic->BoundsRect());
    RECT visible;
    // Controls wholly outside the area to be redrawn are skipped.
    if (!IntersectRect(&visible, &bounds, &paint.Dirty())) continue;
    TSavedDC saved(paint.DC());
    // Clipping comes before the origin moves, as both use the current coordinates. For a control
    // at (10, 20) sized 30 by 40, the clip is (10, 20) to (40, 60); afterwards the control draws
    // from (0, 0). Swapped, the clip would start at (20, 40).
    IntersectClipRect(paint.DC(), bounds.left, bounds.top, bounds.right, bounds.bottom);
    OffsetViewportOrgEx(paint.DC(), bounds.left, bounds.top, nullptr);
    graphic->Perform(WM_PAINT, reinterpret_cast<WPARAM>(paint.DC()), 0);
  }
}

void TWinControl::WMEraseBkgnd(TMessage& Message) {
  const HDC dc = reinterpret_cast<HDC>(Message.WParam);
  TSavedDC saved(dc);
  for (TControl* control : FControls) {
    if (!dynamic_cast<TGraphicControl*>(control) || !(control->ControlStyle() & csOpaque)) continue;
    const TRect bounds = control->BoundsRect();
    // Opaque controls are cut out of the fill because they cover their area themselves; filling it
    // first would show as flicker.
    ExcludeClipRect(dc, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
  }
  RECT client;
  GetClientRect(FHandle.get(), &client);
  FillRect(dc, &client, BackgroundBrush());
  // Nonzero tells the system that the background is done, so it is not erased again at BeginPaint.
  Message.Result = 1;
}
