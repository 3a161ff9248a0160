#pragma once

#include <string>
#include <vector>

// Writes the game's play report of a test run for the coverage to read, with what the run was
// given besides keys: a save or settings file the test wrote, karma granted outside play, a store
// holding achievements the run did not earn. The coverage counts no achievement of such a run.
class PlayReportFile final
{
public:
	/// The report's member that lists what the run was given besides keys.
	static constexpr const char* kGivenBesideKeys = "givenBesideKeys";

	/// The report as the game holds it now, plus kGivenBesideKeys when `given` is not empty;
	/// written to a temporary file and renamed into place. False when it cannot be written.
	static bool write(const std::string& path, const std::vector<std::string>& given);

	/// The folder this run's reports go to: QM_REPORTS_FOLDER when set (a run on another seed keeps
	/// its reports and saves apart from the ones the coverage judges), else the build's own.
	static std::string folder();
};
