// The standard controls on a form, each a window of the system's own class:
// labels, push buttons and check boxes.
#pragma once

#include "Controls.h"

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

// A caption on the parent's background, of a fixed size. An "&" in the caption
// marks an access key that focuses FocusControl.
class TLabel : public TWinControl {
public:
  explicit TLabel(TComponent* AOwner) : TWinControl(AOwner) {}

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);

  // The control must live as long as the label (made before it by the same
  // owner, or on the same form).
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* Value) { FFocusControl = Value; }
  TWinControl* AccessKeyTarget() const override { return FFocusControl; }

protected:
  void CreateParams(TCreateParams& Params) override;
  bool Reflected(TMessage& Message) override;

private:
  TAlignment FAlignment = TAlignment::taLeftJustify;
  TWinControl* FFocusControl = nullptr;
};

class TButton : public TWinControl {
public:
  explicit TButton(TComponent* AOwner) : TWinControl(AOwner) {}

  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }
  // Raises OnClick, as a press of the button does.
  void Click() { Raise(FOnClick, this); }

protected:
  void CreateParams(TCreateParams& Params) override;
  bool Reflected(TMessage& Message) override;

private:
  TNotifyEvent FOnClick;
};

// A box that the user ticks and clears; its caption stands on the parent's
// background.
class TCheckBox : public TWinControl {
public:
  explicit TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {}

  bool Checked() const;
  void SetChecked(bool Value);

protected:
  void CreateParams(TCreateParams& Params) override;
  void WindowCreated() override;
  bool Reflected(TMessage& Message) override;

private:
  bool FChecked = false;
};
