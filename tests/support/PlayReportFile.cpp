/*
 * Saves the current play report, either through PlayReport's own writer or, when the run was given
 * anything, as its JSON with that list added, and picks the folder for such reports.
 */
#include "support/PlayReportFile.h"

#include "app/services/PlayReport.h"

#include <json/value.h>
#include <json/writer.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

bool PlayReportFile::write(const std::string& path, const std::vector<std::string>& given)
{
	if (given.empty())
		return PlayReport::get().write(path);
	Json::Value document;
	PlayReport::get().toJson(document);
	Json::Value& list = document[kGivenBesideKeys] = Json::Value(Json::arrayValue);
	for (const std::string& what : given)
		list.append(what);
	Json::StreamWriterBuilder builder;
	builder["indentation"] = "  ";
	const std::string temporary = path + ".tmp";
	{
		// This scope closes and flushes the stream before the rename, so the final name never
		// shows a half-written report.
		std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
		if (!file)
			return false;
		file << Json::writeString(builder, document) << '\n';
		if (!file.good())
			return false;
	}
	return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string PlayReportFile::folder()
{
	const char* other = std::getenv("QM_REPORTS_FOLDER");
	return other && *other ? std::string(other) : std::string(QM_REPORTS_DIR);
}
