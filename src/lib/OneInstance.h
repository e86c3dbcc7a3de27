// The single-instance guard: a second start of the program finds the running
// instance by two named mutexes, brings it forward and asks itself to end.
#pragma once

#include "Classes.h"
#include "Handles.h"

#include <string>

class TabfOneInstance : public TComponent {
public:
  explicit TabfOneInstance(TComponent* AOwner) : TComponent(AOwner) {}
  ~TabfOneInstance() override;

  // Joined to the application title, it names the mutexes of the program.
  const std::string& Identifier() const { return FIdentifier; }
  void SetIdentifier(const std::string& Value) { FIdentifier = Value; }

  // Makes the test once the owner's form is complete, before its creation
  // handler: the first instance keeps the instance mutex for its whole life; a
  // second one clears the show-main-form flag, restores the running instance
  // and terminates the application.
  void Loaded() override;

  // Set in the first instance, whose guard owns the instance mutex.
  bool IsFirstInstance() const { return FOwnsInstance; }

private:
  std::string MutexName(const char* Suffix) const;

  std::string FIdentifier;
  TKernelHandle FInstanceMutex;
  bool FOwnsInstance = false;
};
