#include "Spin.h"

#include <commctrl.h>

#include <cstdint>
#include <string>

#include "CommonControls.h"
#include "SpinText.h"
#include "SysUtils.h"
#include "TimeText.h"

namespace {

// Forms made before Application->Initialize (and in tests, without it) need
// the classes as much.
void RequireCommonControls() {
  if (!LoadCommonControls()) throw Exception("Cannot load the common controls");
}

// The picker edits a date as well; a fixed one keeps only the time of day.
SYSTEMTIME PickerTime(TTime Value) {
  std::uint16_t hour, minute, second, millisecond;
  DecodeTime(Value, hour, minute, second, millisecond);
  // The braces leave the milliseconds at zero, and they are not copied below.
  SYSTEMTIME time{};
  time.wYear = 2000;
  time.wMonth = 1;
  time.wDay = 1;
  // Days of the week count from Sunday as 0, and 1 January 2000 was a Saturday.
  time.wDayOfWeek = 6;
  time.wHour = hour;
  time.wMinute = minute;
  time.wSecond = second;
  return time;
}

// Goes through the same fields and the same EncodeTime call as a time read back from the picker,
// so that equal seconds compare equal in SetValue and Reflected. For example, 12:30:15.750 becomes
// 12:30:15.
TTime WholeSeconds(TTime Value) {
  const SYSTEMTIME time = PickerTime(Value);
  return EncodeTime(time.wHour, time.wMinute, time.wSecond, 0);
}

// Drops typed characters before the picker sees them; the keys that step the
// fields arrive as key-down messages and pass.
LRESULT CALLBACK TypingLock(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR Id,
                            DWORD_PTR) {
  if (Msg == WM_CHAR) return 0;
  // A subclass has to be taken off before its window is gone; the message itself still goes on
  // down the chain.
  if (Msg == WM_NCDESTROY) RemoveWindowSubclass(Window, TypingLock, Id);
  return DefSubclassProc(Window, Msg, WParam, LParam);
}

std::string LocaleTimeFormat() {
  std::string format = LocaleLongTimeFormat().Pattern;
  return format.empty() ? "HH:mm:ss" : format;
}

std::string WindowText(HWND Window) {
  // One character more than the length leaves room for the terminating null, and the resize to the
  // copied count drops it: "42" needs a buffer of 3 and ends as 2. An empty text still has one
  // character to point at.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(Window)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(Window, &text[0], static_cast<int>(text.size()))));
  return text;
}

}  // namespace

TrmTimeSpinEdit::TrmTimeSpinEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 97, 21);
}

TTime TrmTimeSpinEdit::PickerValue() const {
  if (!HandleAllocated()) return FValue;
  SYSTEMTIME time{};
  if (SendMessageA(AllocatedHandle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) !=
      GDT_VALID)
    return FValue;
  return EncodeTime(time.wHour, time.wMinute, time.wSecond, 0);
}

void TrmTimeSpinEdit::SetValue(TTime Value) {
  const TTime before = FValue;
  FValue = WholeSeconds(Value);
  if (HandleAllocated()) {
    SYSTEMTIME time = PickerTime(FValue);
    SendMessageA(AllocatedHandle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
  }
  // The picker tells of the user's changes only.
  if (FValue != before) Raise(FOnChange, this);
}

void TrmTimeSpinEdit::SetShowSeconds(bool Value) {
  FShowSeconds = Value;
  if (HandleAllocated()) ApplyFormat();
}

void TrmTimeSpinEdit::SetEditorEnabled(bool Value) {
  FEditorEnabled = Value;
  if (HandleAllocated()) ApplyEditorLock();
}

void TrmTimeSpinEdit::CreateParams(TCreateParams& Params) {
  // The picker's class must be registered before a window of it can be made.
  RequireCommonControls();
  TWinControl::CreateParams(Params);
  Params.ClassName = DATETIMEPICK_CLASSA;
  Params.SystemClass = true;
  Params.Style |= DTS_TIMEFORMAT | DTS_UPDOWN | WS_TABSTOP;
}

// Applies what was set while there was no window. The time sent is the stored one, so no change
// event is raised here.
void TrmTimeSpinEdit::WindowCreated() {
  ApplyFormat();
  ApplyEditorLock();
  SYSTEMTIME time = PickerTime(FValue);
  SendMessageA(AllocatedHandle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

void TrmTimeSpinEdit::ApplyFormat() {
  const std::string format = PickerTimeFormat(LocaleTimeFormat(), FShowSeconds);
  SendMessageA(AllocatedHandle(), DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(format.c_str()));
}

// Installing the same procedure with the same id again does not stack a second lock, and removing
// one that was never installed does nothing, so this may be called in either state any number of
// times.
void TrmTimeSpinEdit::ApplyEditorLock() {
  if (FEditorEnabled)
    RemoveWindowSubclass(AllocatedHandle(), TypingLock, 0);
  else
    SetWindowSubclass(AllocatedHandle(), TypingLock, 0, 0);
}

bool TrmTimeSpinEdit::Reflected(TMessage& Message) {
  if (Message.Msg != WM_NOTIFY ||
      reinterpret_cast<const NMHDR*>(Message.LParam)->code != DTN_DATETIMECHANGE)
    return false;
  const TTime now = PickerValue();
  if (now != FValue) {
    FValue = now;
    Raise(FOnChange, this);
  }
  return true;
}

TrmSpinEdit::TrmSpinEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 121, 21);
  SetCaption("0");
}

int TrmSpinEdit::Value() const {
  const std::string text = HandleAllocated() ? WindowText(AllocatedHandle()) : Caption();
  return SpinEditValue(text, FMinValue, FMaxValue);
}

// A step of 0 serves only to apply the bounds: with 1 to 10, setting 15 writes "10". When both
// bounds are equal, the number is written as given.
void TrmSpinEdit::SetValue(int Value) {
  const std::string text = std::to_string(SpinEditStep(Value, 0, FMinValue, FMaxValue));
  // The caption is what the window was made with; the user may have typed since.
  if (HandleAllocated())
    SetWindowTextA(AllocatedHandle(), text.c_str());
  else
    SetCaption(text);
}

void TrmSpinEdit::CreateParams(TCreateParams& Params) {
  RequireCommonControls();
  TWinControl::CreateParams(Params);
  Params.ClassName = "EDIT";
  Params.SystemClass = true;
  Params.Style |= ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP;
  Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TrmSpinEdit::WindowCreated() {
  const HWND edit = AllocatedHandle();
  // Made without a size, since UDM_SETBUDDY places the arrows at the right edge of the edit. They
  // are a child of the edit's parent, not of the edit. Without UDS_SETBUDDYINT they do not write
  // numbers into the text themselves.
  HWND arrows =
      CreateWindowExA(0, UPDOWN_CLASSA, "",
                      WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0,
                      0, 0, 0, GetParent(edit), nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!arrows)
    throw Exception::CreateFmt("Cannot create the arrows of a spin edit, system error %lu",
                               GetLastError());
  FUpDown.reset(arrows);
  ClaimWindow(arrows);
  // The arrows' own position never moves (each step is refused and made on
  // the text instead), so it stays clear of the ends of its range.
  SendMessageA(arrows, UDM_SETRANGE32, static_cast<WPARAM>(-1), 1);
  SendMessageA(arrows, UDM_SETPOS32, 0, 0);
  SendMessageA(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
}

bool TrmSpinEdit::Reflected(TMessage& Message) {
  if (Message.Msg != WM_NOTIFY) return false;
  const auto* header = reinterpret_cast<const NMHDR*>(Message.LParam);
  // Other notifications are left unhandled; only a step of this control's own arrows is taken.
  if (header->hwndFrom != FUpDown.get() || header->code != static_cast<UINT>(UDN_DELTAPOS))
    return false;
  const auto* step = reinterpret_cast<const NMUPDOWN*>(Message.LParam);
  // Starts from the text as it stands, typed changes included. With bounds 1 to 10, "10" stepped
  // up stays 10, and "abc" reads as 1 and steps to 2.
  SetValue(SpinEditStep(Value(), step->iDelta, FMinValue, FMaxValue));
  // A nonzero result makes the arrows refuse the move.
  Message.Result = 1;
  return true;
}

// Lets go of the arrows before the base class lets go of the edit.
void TrmSpinEdit::ReleaseHandle() {
  (void)FUpDown.release();
  TWinControl::ReleaseHandle();
}

// The arrows are a sibling of the edit, so destroying the edit alone would not take them along.
void TrmSpinEdit::DestroyHandle() {
  FUpDown.reset();
  TWinControl::DestroyHandle();
}
