// Entry point of the benchmark programs that have no main of their own: the game's seams filled as
// its start-up fills them, then Google Benchmark as its own main would run it.
#include "app/startup/GameHooks.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
	installGameHooks();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
