// A program started by the single-instance tests, one process per instance:
//   one_instance_helper probe TITLE        makes the test and ends at once
//   one_instance_helper hold TITLE EVENT   a first instance that signals EVENT
//                                          and runs until its main window is
//                                          brought back
// Its exit code tells the test what it saw.
#include "OneInstanceHelperCodes.h"
#include "lib/Application.h"
#include "lib/OneInstance.h"

#include <string>

namespace {

// A hidden main window whose showing ends the instance: the restore asked by
// a second instance is the only thing that shows it.
class THiddenMainWindow : public TWindowTarget {
public:
  THiddenMainWindow() {
    RegisterBoundClass("HushvaleHelperMain");
    TWindowSpec spec{"HushvaleHelperMain"};
    spec.Caption = "main";
    spec.Style = WS_OVERLAPPEDWINDOW;
    spec.Width = 100;
    spec.Height = 100;
    FWindow = CreateBoundWindow(*this, spec);
  }
  HWND Handle() const { return FWindow.get(); }

  void WndProc(TMessage& Message) override {
    if (Message.Msg == WM_SHOWWINDOW && Message.WParam) Application->Terminate();
    DefaultHandler(Message);
  }

private:
  TWindowHandle FWindow;
};

int Probe(TabfOneInstance& Guard) {
  Guard.Loaded();
  if (Guard.IsFirstInstance())
    return Application->Terminated() ? HelperWrongState : HelperRanAsFirst;
  const bool endsHidden = Application->Terminated() && !Application->ShowMainForm();
  return endsHidden ? HelperEndedAsSecond : HelperWrongState;
}

int Hold(TabfOneInstance& Guard, const std::string& ReadyEvent) {
  THiddenMainWindow mainWindow;
  Application->SetMainWindow(mainWindow.Handle());
  Application->SetShowMainForm(false);
  Guard.Loaded();
  if (!Guard.IsFirstInstance()) return HelperWrongState;
  TKernelHandle ready(OpenEventA(EVENT_MODIFY_STATE, FALSE, ReadyEvent.c_str()));
  if (!ready) return HelperWrongState;
  SetEvent(ready.get());
  Application->Run();
  return IsWindowVisible(mainWindow.Handle()) ? HelperWasRestored : HelperWrongState;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return HelperWrongState;
  const std::string mode = argv[1];
  Application->Initialize();
  Application->SetTitle(argv[2]);
  TComponent owner(nullptr);
  auto* guard = New<TabfOneInstance>(&owner);
  guard->SetIdentifier("Hushvale");
  if (mode == "probe") return Probe(*guard);
  if (mode == "hold" && argc >= 4) return Hold(*guard, argv[3]);
  return HelperWrongState;
}
