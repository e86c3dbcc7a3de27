/*
 * Builds labels, push buttons and check boxes on the system's STATIC and BUTTON classes.
 * CreateParams chooses class and style, and Reflected answers messages about the control: colour
 * requests for labels and check boxes, clicks for buttons. Alignment and check state can be set
 * before the window exists and are applied when it is made.
 */
#include "StdCtrls.h"

namespace {

DWORD AlignmentStyle(TAlignment Alignment) {
  switch (Alignment) {
    case TAlignment::taCenter:
      return SS_CENTER;
    case TAlignment::taRightJustify:
      return SS_RIGHT;
    case TAlignment::taLeftJustify:
      break;
  }
  return SS_LEFT;
}

// The text in the control's font colour on the parent's background, which the
// control fills itself with.
bool DrawOnParentBackground(TWinControl& Control, TMessage& Message) {
  if (Message.Msg != WM_CTLCOLORSTATIC && Message.Msg != WM_CTLCOLORBTN) return false;
  // With no parent there is no background to match, and the message stays unhandled.
  if (!Control.Parent()) return false;
  const HDC dc = reinterpret_cast<HDC>(Message.WParam);
  SetTextColor(dc, ColorToRGB(Control.Font().Color()));
  SetBkColor(dc, ColorToRGB(Control.Parent()->Color()));
  SetBkMode(dc, TRANSPARENT);
  // The system fills the control with the returned brush and does not delete it.
  Message.Result = reinterpret_cast<LRESULT>(Control.Parent()->BackgroundBrush());
  return true;
}

}  // namespace

void TLabel::SetAlignment(TAlignment Value) {
  if (Value == FAlignment) return;
  FAlignment = Value;
  if (!HandleAllocated()) return;
  // The alignment is a number within the type bits, not a flag, so the old one must be cleared
  // first: SS_CENTER (1) joined with SS_RIGHT (2) would give 3, which is SS_ICON.
  const LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE) & ~LONG_PTR{SS_TYPEMASK};
  SetWindowLongPtrA(Handle(), GWL_STYLE, style | AlignmentStyle(FAlignment));
  Invalidate();
}

void TLabel::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.ClassName = "STATIC";
  Params.SystemClass = true;
  Params.Style |= AlignmentStyle(FAlignment);
}

bool TLabel::Reflected(TMessage& Message) { return DrawOnParentBackground(*this, Message); }

void TButton::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.ClassName = "BUTTON";
  Params.SystemClass = true;
  Params.Style |= BS_PUSHBUTTON | WS_TABSTOP;
}

bool TButton::Reflected(TMessage& Message) {
  if (Message.Msg != WM_COMMAND || HIWORD(Message.WParam) != BN_CLICKED) return false;
  Click();
  return true;
}

bool TCheckBox::Checked() const {
  if (!HandleAllocated()) return FChecked;
  // The box ticks itself when clicked, without FChecked being told, so the window has to be asked.
  return SendMessageA(AllocatedHandle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool Value) {
  FChecked = Value;
  if (HandleAllocated())
    SendMessageA(AllocatedHandle(), BM_SETCHECK, Value ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TCheckBox::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.ClassName = "BUTTON";
  Params.SystemClass = true;
  Params.Style |= BS_AUTOCHECKBOX | WS_TABSTOP;
}

// Sends the state chosen before there was a window.
void TCheckBox::WindowCreated() { SetChecked(FChecked); }

bool TCheckBox::Reflected(TMessage& Message) { return DrawOnParentBackground(*this, Message); }
