// Exit codes of the single-instance helper program.
#pragma once

enum THelperExitCode : int {
  HelperRanAsFirst = 11,
  HelperEndedAsSecond = 12,
  HelperWasRestored = 13,
  HelperWrongState = 14,
};
