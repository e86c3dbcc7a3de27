// Forms: top-level windows whose derived class makes the components on them
// and whose creation, activation and destruction raise events.
#pragma once

#include <windows.h>

#include <string>

#include "Classes.h"
#include "Controls.h"
#include "Menus.h"

enum class TPosition { poDesigned, poScreenCenter };

class TForm : public TWinControl {
public:
  // Makes nothing of the layout: AfterConstruction does.
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  // Makes the window, then the components (CreateComponents), lets each of
  // them finish loading in the order they were made, then raises OnCreate. An
  // exception leaving OnCreate is reported and the form is complete all the
  // same.
  void AfterConstruction() override;
  // Hides the window and raises OnDestroy while every component still exists;
  // an exception leaving it is reported and the destruction goes on.
  void BeforeDestruction() override;

  const TNotifyEvent& OnCreate() const { return FOnCreate; }
  void SetOnCreate(TNotifyEvent Value) { FOnCreate = std::move(Value); }
  // Each time the window becomes the active window.
  const TNotifyEvent& OnActivate() const { return FOnActivate; }
  void SetOnActivate(TNotifyEvent Value) { FOnActivate = std::move(Value); }
  const TNotifyEvent& OnDestroy() const { return FOnDestroy; }
  void SetOnDestroy(TNotifyEvent Value) { FOnDestroy = std::move(Value); }

  // poScreenCenter centres the window on the screen's work area when it is
  // first shown, whoever shows it.
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }

  // The menu bar: it must outlive the window or be replaced before it goes
  // (a component of the form does: the form's window goes first).
  TMainMenu* Menu() const { return FMenu; }
  void SetMenu(TMainMenu* Value);

  // The window's icon; the caller keeps it and it must outlive the window.
  HICON Icon() const { return FIcon; }
  void SetIcon(HICON Value);

  void WndProc(TMessage& Message) override;

protected:
  // The derived form makes its components here, each with its place,
  // settings and handlers, in their order.
  virtual void CreateComponents() {}

  void CreateParams(TCreateParams& Params) override;

private:
  void WMActivate(TMessage& Message);
  void WMSysCommand(TMessage& Message);
  void WMClose();
  void WMShowWindow(TMessage& Message);
  void WMNextDlgCtl(TMessage& Message);
  void MenuCommand(TMessage& Message);
  void CenterOnScreen();
  bool IsMainWindow() const;

  TNotifyEvent FOnCreate;
  TNotifyEvent FOnActivate;
  TNotifyEvent FOnDestroy;
  TPosition FPosition = TPosition::poDesigned;
  bool FShownBefore = false;
  TMainMenu* FMenu = nullptr;
  HICON FIcon = nullptr;
  HWND FLastFocus = nullptr;
};
