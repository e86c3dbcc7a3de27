// Identifiers of the program's resources, shared by the resource script and
// the code that loads them.
#pragma once

// The program's icon, first of its icons so that the shell shows it for the
// program file.
#define IDI_HUSHVALE 1
