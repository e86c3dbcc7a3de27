// Spin editors: a time of day in the system's date-and-time picker, and an
// integer in an edit with arrows beside it.
#pragma once

#include "Controls.h"
#include "DateUtils.h"

// A time of day to the second, changed by its arrows and the arrow keys.
class TrmTimeSpinEdit : public TWinControl {
public:
  explicit TrmTimeSpinEdit(TComponent* AOwner);

  // The time of day in whole seconds. The editor keeps it from its own sets
  // and from the picker's notice of each change the user makes, so reading it
  // asks the picker nothing.
  TTime Value() const { return FValue; }
  // Keeps the hours, minutes and seconds of Value, milliseconds dropped, and
  // raises OnChange when that changes the text.
  void SetValue(TTime Value);

  // With seconds, the editor shows the locale's long time format.
  bool ShowSeconds() const { return FShowSeconds; }
  void SetShowSeconds(bool Value);

  // Off, typing changes nothing: only the arrows and the arrow keys do.
  bool EditorEnabled() const { return FEditorEnabled; }
  void SetEditorEnabled(bool Value);

  // Bounds kept for the form's settings; the editor does not apply them.
  TTime MinValue() const { return FMinValue; }
  void SetMinValue(TTime Value) { FMinValue = Value; }
  TTime MaxValue() const { return FMaxValue; }
  void SetMaxValue(TTime Value) { FMaxValue = Value; }

  // Whenever the text changes: by the user or by SetValue.
  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
  void CreateParams(TCreateParams& Params) override;
  void WindowCreated() override;
  bool Reflected(TMessage& Message) override;

private:
  // The time the picker shows, or Value while it shows none.
  TTime PickerValue() const;
  void ApplyFormat();
  void ApplyEditorLock();

  TTime FValue = 0;
  bool FShowSeconds = true;
  bool FEditorEnabled = true;
  TTime FMinValue = 0;
  TTime FMaxValue = 0;
  TNotifyEvent FOnChange;
};

// An integer, typed or changed by the arrows and the arrow keys. The value
// is the edit's text; bounds apply when MinValue differs from MaxValue.
class TrmSpinEdit : public TWinControl {
public:
  explicit TrmSpinEdit(TComponent* AOwner);

  // The text's number, MinValue when the text is none.
  int Value() const;
  void SetValue(int Value);

  int MinValue() const { return FMinValue; }
  void SetMinValue(int Value) { FMinValue = Value; }
  int MaxValue() const { return FMaxValue; }
  void SetMaxValue(int Value) { FMaxValue = Value; }

  // The arrows beside the edit, made with it.
  HWND UpDown() const { return FUpDown.get(); }

protected:
  void CreateParams(TCreateParams& Params) override;
  void WindowCreated() override;
  bool Reflected(TMessage& Message) override;
  void ReleaseHandle() override;
  void DestroyHandle() override;

private:
  int FMinValue = 0;
  int FMaxValue = 0;
  TWindowHandle FUpDown;
};
