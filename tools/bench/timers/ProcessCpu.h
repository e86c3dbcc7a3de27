#pragma once

// User plus kernel time this process has used so far, in milliseconds.
double ProcessCpuMilliseconds();
// The same for the calling thread alone.
double ThreadCpuMilliseconds();

// Seconds to run, from the first argument (30 when absent).
unsigned RunSeconds(int argc, char** argv);
