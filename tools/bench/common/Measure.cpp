/*
 * Turns what TChildProcess and the process count tell into exceptions, which stop a run, or
 * printed lines, which let it go on.
 */
#include "Measure.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

void RequireNoInstance(const std::string& ExePath) {
  if (CountProcessesNamed(BaseName(ExePath)) > 0)
    throw std::runtime_error(BaseName(ExePath) + " is already running");
}

namespace {
bool ReportLeftovers(const std::string& ExePath) {
  const int left = CountProcessesNamed(BaseName(ExePath));
  if (left == 0) return true;
  std::printf("error: %d instance(s) of %s left running\n", left, BaseName(ExePath).c_str());
  return false;
}
}  // namespace

bool NoneLeftRunning(const TRunnerOptions& Options) {
  // Both checks run before their results are joined, since && would skip the second report after a
  // failed first.
  const bool hushvale = ReportLeftovers(Options.Hushvale);
  const bool floor = ReportLeftovers(Options.Floor);
  return hushvale && floor;
}

void WaitUntilIdle(const TChildProcess& Child, const std::string& ExePath) {
  if (!Child.WaitUntilIdle(IdleTimeoutMs))
    throw std::runtime_error(
        ExePath + (Child.Running() ? " did not become idle in its message loop" : " ended early"));
}

void EndAndReport(TChildProcess& Child, const std::string& Name) {
  const std::string how = Child.End();
  if (how != "WM_CLOSE") std::printf("note: %s was ended by %s\n", Name.c_str(), how.c_str());
}

// Samples is a copy, so sorting leaves the caller's order alone; it must not be empty. With 11
// samples the median is index 5, with 4 the mean of indices 1 and 2.
double Median(std::vector<double> Samples) {
  std::sort(Samples.begin(), Samples.end());
  const size_t middle = Samples.size() / 2;
  return Samples.size() % 2 ? Samples[middle] : (Samples[middle - 1] + Samples[middle]) / 2;
}

void PrintRatio(const char* Name, double Hushvale, double Floor, double Target) {
  std::printf("%s: hushvale/floor = %.2f (target <= %.2f)\n", Name, Hushvale / Floor, Target);
}
