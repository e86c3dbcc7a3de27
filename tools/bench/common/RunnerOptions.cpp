/*
 * Reads the command line as name and value pairs laid over the defaults of TRunnerOptions; a
 * repeated option keeps its last value, and the two paths are checked once all pairs are read.
 */
#include "RunnerOptions.h"

#include <cstdlib>
#include <stdexcept>

namespace {
int PositiveNumber(const std::string& Name, const std::string& Text) {
  char* end = nullptr;
  const long value = std::strtol(Text.c_str(), &end, 10);
  // Rejects text without digits, trailing characters as in "10s", and values out of range; the
  // upper limit also keeps Seconds * 1000 within a DWORD, at most 1000000000.
  if (end == Text.c_str() || *end != '\0' || value <= 0 || value > 1000000)
    throw std::invalid_argument(Name + " needs a positive number, not \"" + Text + "\"");
  return static_cast<int>(value);
}
}  // namespace

TRunnerOptions ParseRunnerOptions(int argc, char** argv) {
  TRunnerOptions options;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    // Comes before argv[i + 1] is read, as a lone last name has no value after it.
    if (i + 1 >= argc) throw std::invalid_argument(name + " needs a value");
    const std::string value = argv[i + 1];
    if (name == "--floor")
      options.Floor = value;
    else if (name == "--hushvale")
      options.Hushvale = value;
    else if (name == "--window-class")
      options.WindowClass = value;
    else if (name == "--repetitions")
      options.Repetitions = PositiveNumber(name, value);
    else if (name == "--seconds")
      options.Seconds = PositiveNumber(name, value);
    else if (name == "--settle-ms")
      options.SettleMs = PositiveNumber(name, value);
    else
      throw std::invalid_argument("unknown option " + name);
  }
  if (options.Floor.empty() || options.Hushvale.empty())
    throw std::invalid_argument("both --floor and --hushvale are needed");
  return options;
}
