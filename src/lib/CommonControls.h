// The common control classes the library's windows are made of.
#pragma once

// Registers the picker, up-down, link and standard classes, once per process;
// false when the system refused them.
bool LoadCommonControls();
