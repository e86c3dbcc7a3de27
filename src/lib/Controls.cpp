#include "Controls.h"

#include <algorithm>

namespace {

const char* const WinControlClass = "HushvaleWinControl";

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
  // A parent without a window yet paints everything once it has one.
  if (!FParent || !FParent->HandleAllocated()) return;
  const RECT area = ToRECT(Area);
  InvalidateRect(FParent->Handle(), &area, Erase);
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMessage message{Msg, WParam, LParam, 0};
  WndProc(message);
  return message.Result;
}

void TGraphicControl::WndProc(TMessage& Message) {
  if (Message.Msg != WM_PAINT || !Message.WParam) {
    TControl::WndProc(Message);
    return;
  }
  struct TRelease {
    TCanvas& Canvas;
    ~TRelease() { Canvas.SetHandle(nullptr); }
  } release{FCanvas};
  FCanvas.SetHandle(reinterpret_cast<HDC>(Message.WParam));
  Paint();
}

TWinControl::~TWinControl() {
  for (TControl* control : FControls) control->FParent = nullptr;
}

HWND TWinControl::Handle() {
  if (!FHandle) {
    TWindowSpec params{WinControlClass};
    CreateParams(params);
    RegisterBoundClass(params.ClassName);
    FHandle = CreateBoundWindow(*this, params);
  }
  return FHandle.get();
}

void TWinControl::CreateParams(TWindowSpec& Params) {
  Params.ClassName = WinControlClass;
  Params.X = Left();
  Params.Y = Top();
  Params.Width = Width();
  Params.Height = Height();
  if (Parent()) {
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    Params.Parent = Parent()->Handle();
  } else {
    Params.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  }
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  if (FHandle) MoveWindow(FHandle.get(), FLeft, FTop, FWidth, FHeight, TRUE);
}

void TWinControl::Invalidate() {
  if (FHandle) InvalidateRect(FHandle.get(), nullptr, TRUE);
}

void TWinControl::RemoveControl(TControl* Control) {
  FControls.erase(std::remove(FControls.begin(), FControls.end(), Control), FControls.end());
}

void TWinControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT:
      WMPaint();
      break;
    case WM_ERASEBKGND:
      WMEraseBkgnd(Message);
      break;
    case WM_NCDESTROY:
      // Closed from outside: the window is gone, whoever destroyed it.
      DefaultHandler(Message);
      (void)FHandle.release();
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
    if (!IntersectRect(&visible, &bounds, &paint.Dirty())) continue;
    TSavedDC saved(paint.DC());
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
    ExcludeClipRect(dc, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
  }
  RECT client;
  GetClientRect(FHandle.get(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  Message.Result = 1;
}
