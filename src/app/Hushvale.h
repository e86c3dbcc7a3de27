// The program's start and end.
#pragma once

// Runs the program until it is asked to end, then takes it down in order.
void ProgramMain();
