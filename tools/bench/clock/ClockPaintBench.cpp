// The cost of one paint of the main window's clock: the whole picture composed
// off-screen and copied onto the control. Prints the median over many paints.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "clock/rmClock.h"

namespace {

double Seconds(LARGE_INTEGER From, LARGE_INTEGER To, LARGE_INTEGER Frequency) {
  return static_cast<double>(To.QuadPart - From.QuadPart) / static_cast<double>(Frequency.QuadPart);
}

double MedianMs(std::vector<double> Samples) {
  std::sort(Samples.begin(), Samples.end());
  return Samples[Samples.size() / 2] * 1000;
}

}  // namespace

int main() {
  const int Warmup = 200;
  const int Paints = 5000;

  TComponent owner(nullptr);
  auto* parent = New<TWinControl>(&owner);
  parent->SetBounds(100, 100, 240, 220);
  auto* clock = New<TrmClock>(&owner);
  clock->SetBounds(32, 8, 157, 161);
  clock->SetBorder(TClockBorder::cbNone);
  clock->SetFaceColor(clSkyBlue);
  clock->SetFaceSize(150);
  clock->SetParent(parent);
  ShowWindow(parent->Handle(), SW_SHOWNOACTIVATE);
  UpdateWindow(parent->Handle());

  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);

  // Into the parent window, as the message loop paints it, and into an
  // off-screen target, which leaves out the window system's part.
  std::vector<double> window, offScreen;
  TBitmap target(157, 161);
  for (int paint = 0; paint < Warmup + Paints; ++paint) {
    clock->SetTime(EncodeTime(paint / 60 % 24, paint % 60, 0, 0));
    LARGE_INTEGER start, middle, end;
    QueryPerformanceCounter(&start);
    UpdateWindow(parent->Handle());
    QueryPerformanceCounter(&middle);
    clock->Perform(WM_PAINT, reinterpret_cast<WPARAM>(target.Canvas().Handle()), 0);
    QueryPerformanceCounter(&end);
    if (paint < Warmup) continue;
    window.push_back(Seconds(start, middle, frequency));
    offScreen.push_back(Seconds(middle, end, frequency));
  }
  std::printf(
      "clock paint 157x161: median %.4f ms per paint into the window, %.4f ms off-screen (%d "
      "paints)\n",
      MedianMs(window), MedianMs(offScreen), Paints);
  return 0;
}
