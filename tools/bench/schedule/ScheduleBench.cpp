// The daily schedule over many simulated days of ticks like the one-second
// timer's: 1000 to 1016 ms apart, and one tick in a hundred up to 2 s later
// still. Fails unless each edge runs exactly once a day; prints the greatest
// lateness of an edge (from the start of its set second to the tick that ran
// it) and the time per simulated day, beside a floor: the same tick loop
// without the schedule's step.
// The days are cut into runs of consecutive days, each with its own schedule
// and generator seed, that share the machine's cores; the time per day is the
// time of one core.
// Usage: bench_schedule [DAYS [THREADS]]   (1000000 days, 6 threads by default)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "app/MarduneSchedule.h"

namespace {

constexpr std::int64_t MSecsPerSec = 1000;
constexpr std::int64_t LongestInterval = 1016 + 2000;

// A fixed-seed generator, so that both loops see the same ticks.
class TTickIntervals {
public:
  explicit TTickIntervals(std::uint64_t Seed) : FState(Seed) {}

  std::int64_t Next() {
    FState += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = FState;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    std::int64_t interval = 1000 + static_cast<std::int64_t>(z % 17);
    if ((z >> 20) % 100 == 0) interval += static_cast<std::int64_t>((z >> 40) % 2001);
    return interval;
  }

private:
  std::uint64_t FState;
};

std::int64_t FloorMod(std::int64_t Value, std::int64_t Divisor) {
  const std::int64_t remainder = Value % Divisor;
  return remainder < 0 ? remainder + Divisor : remainder;
}

// What the bench expects of one edge: its set second comes once a day, and the
// runs must follow its comings one for one.
struct TEdgeCheck {
  const char* Name;
  TLocalSeconds NextComing;
  std::int64_t Runs = 0;
  std::int64_t GreatestLateness = 0;
  bool Failed = false;

  TEdgeCheck(const char* AName, std::int64_t ASecondOfDay, TLocalSeconds Start)
      : Name(AName), NextComing(Start + 1 + FloorMod(ASecondOfDay - (Start + 1), SecsPerDay)) {}

  void Ran(std::int64_t NowMs) {
    const std::int64_t lateness = NowMs - NextComing * MSecsPerSec;
    if (lateness < 0 || lateness >= LongestInterval) {
      if (!Failed) {
        std::fprintf(stderr, "%s ran %lld ms after the second it was due in\n", Name,
                     static_cast<long long>(lateness));
      }
      Failed = true;
    }
    if (lateness > GreatestLateness) GreatestLateness = lateness;
    ++Runs;
    NextComing += SecsPerDay;
  }

  // Every coming up to the last tick's second has run, and none twice.
  bool Complete(TLocalSeconds Last) const { return !Failed && NextComing > Last; }
};

double SecondsSince(std::chrono::steady_clock::time_point Start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

const TTime Off = EncodeTime(22, 0, 0, 0);
const TTime On = EncodeTime(7, 0, 0, 0);

// One run of consecutive days, from a millisecond that is no second's start.
struct TRun {
  std::uint64_t Seed;
  std::int64_t StartMs, EndMs;

  std::int64_t FloorTicks = 0, Ticks = 0;
  std::uint64_t FloorSink = 0, Sink = 0;
  double FloorSeconds = 0, ScheduleSeconds = 0;
  TEdgeCheck OffCheck{"Sound Off", 22 * 3600, StartMs / MSecsPerSec};
  TEdgeCheck OnCheck{"Sound On", 7 * 3600, StartMs / MSecsPerSec};
  bool Complete = false;

  void RunFloor() {
    const auto start = std::chrono::steady_clock::now();
    TTickIntervals intervals(Seed);
    for (std::int64_t nowMs = StartMs; nowMs < EndMs; ++FloorTicks) {
      nowMs += intervals.Next();
      FloorSink += static_cast<std::uint64_t>(nowMs / MSecsPerSec);
    }
    FloorSeconds = SecondsSince(start);
  }

  void RunSchedule() {
    const auto start = std::chrono::steady_clock::now();
    TTickIntervals intervals(Seed);
    TSoundSchedule schedule;
    schedule.Start(StartMs / MSecsPerSec);
    std::int64_t nowMs = StartMs;
    while (nowMs < EndMs) {
      nowMs += intervals.Next();
      ++Ticks;
      const TLocalSeconds now = nowMs / MSecsPerSec;
      Sink += static_cast<std::uint64_t>(now);
      for (TScheduleEdge edge : schedule.Step(now, Off, On)) {
        (edge == TScheduleEdge::seSoundOff ? OffCheck : OnCheck).Ran(nowMs);
      }
    }
    ScheduleSeconds = SecondsSince(start);
    const TLocalSeconds last = nowMs / MSecsPerSec;
    Complete = OffCheck.Complete(last) && OnCheck.Complete(last) && Ticks == FloorTicks &&
               Sink == FloorSink;
  }
};

// Runs one phase of every run, the runs spread over the threads.
template <typename Phase>
void OnThreads(std::vector<TRun>& Runs, int Threads, Phase RunPhase) {
  std::vector<std::thread> workers;
  for (int thread = 0; thread < Threads; ++thread) {
    workers.emplace_back([&Runs, Threads, thread, RunPhase] {
      for (std::size_t run = thread; run < Runs.size(); run += Threads) RunPhase(Runs[run]);
    });
  }
  for (std::thread& worker : workers) worker.join();
}

}  // namespace

int main(int argc, char** argv) {
  const std::int64_t days = argc > 1 ? std::atoll(argv[1]) : 1000000;
  const int threads = argc > 2 ? std::atoi(argv[2]) : 6;
  if (days <= 0 || threads <= 0) {
    std::fprintf(stderr, "usage: %s [DAYS [THREADS]]\n", argv[0]);
    return 2;
  }
  const std::int64_t dayMs = SecsPerDay * MSecsPerSec;
  const std::int64_t runCount = std::min<std::int64_t>(days, 4 * threads);
  const std::int64_t firstMs = LocalSecondsOf(2026, 3, 7, 0, 0, 0) * MSecsPerSec + 437;
  std::vector<TRun> runs;
  for (std::int64_t run = 0; run < runCount; ++run) {
    const std::int64_t fromDay = days * run / runCount, toDay = days * (run + 1) / runCount;
    runs.push_back(TRun{20260307 + static_cast<std::uint64_t>(run), firstMs + fromDay * dayMs,
                        firstMs + toDay * dayMs});
  }

  OnThreads(runs, threads, [](TRun& Run) { Run.RunFloor(); });
  OnThreads(runs, threads, [](TRun& Run) { Run.RunSchedule(); });

  bool ok = true;
  std::int64_t ticks = 0, offRuns = 0, onRuns = 0, offLateness = 0, onLateness = 0;
  double floorSeconds = 0, scheduleSeconds = 0;
  for (const TRun& run : runs) {
    ok = ok && run.Complete;
    ticks += run.Ticks;
    offRuns += run.OffCheck.Runs;
    onRuns += run.OnCheck.Runs;
    offLateness = std::max(offLateness, run.OffCheck.GreatestLateness);
    onLateness = std::max(onLateness, run.OnCheck.GreatestLateness);
    floorSeconds += run.FloorSeconds;
    scheduleSeconds += run.ScheduleSeconds;
  }
  ok = ok && offRuns == days && onRuns == days;
  std::printf("Sound Off ran %lld times in %lld days, greatest lateness %lld ms\n",
              static_cast<long long>(offRuns), static_cast<long long>(days),
              static_cast<long long>(offLateness));
  std::printf("Sound On  ran %lld times in %lld days, greatest lateness %lld ms\n",
              static_cast<long long>(onRuns), static_cast<long long>(days),
              static_cast<long long>(onLateness));
  const double perDay = 1e6 / static_cast<double>(days);
  std::printf(
      "schedule: %.2f us per simulated day (%lld ticks, %lld runs on %d threads); floor, the "
      "same loop without the step: %.2f us per day; the step adds %.2f ns per tick\n",
      scheduleSeconds * perDay, static_cast<long long>(ticks), static_cast<long long>(runCount),
      threads, floorSeconds * perDay,
      (scheduleSeconds - floorSeconds) * 1e9 / static_cast<double>(ticks));
  if (!ok) std::printf("FAILED: an edge did not run exactly once a day\n");
  return ok ? 0 : 1;
}
