/*
 * Decides whether a resource path from a data file may be used: empty, absolute, drive-letter and
 * parent-climbing paths are refused and logged.
 */
#include "text/ResourcePath.h"

#include "app/services/Logger.h"

#include <cctype>

bool isResourceRootPath(const std::string& path)
{
	bool safe = !path.empty() && path[0] != '/' && path[0] != '\\';
	if (safe && path.size() > 1 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
		safe = false;
	// Any ".." between separators could climb out of the resource folder.
	size_t start = 0;
	while (safe && start <= path.size())
	{
		size_t end = path.find_first_of("/\\", start);
		if (end == std::string::npos)
			end = path.size();
		// Whole segments are compared, so "a/../b" is refused while "a..b" passes.
		if (path.compare(start, end - start, "..") == 0)
			safe = false;
		start = end + 1;
	}
	if (!safe)
		Logger::getInstance()->log("Dialogs - refused resource path outside the resources: " + path);
	return safe;
}
