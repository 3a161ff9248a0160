/*
 * Writes a log line for a missing part unless the same text was logged before.
 */
#include "creatures/common/CreatureLog.h"

#include "app/services/Logger.h"

#include <mutex>
#include <set>

namespace CreatureLog
{
void missingPart(const std::string& creature, const std::string& name, const std::string& what)
{
	static std::mutex lock;
	static std::set<std::string> logged;
	const std::string line = creature + " " + name + " has no " + what;
	{
		// The lock covers only the shared set and is released before the logger is called.
		std::lock_guard<std::mutex> guard(lock);
		if (!logged.insert(line).second)
			return;
	}
	Logger::getInstance()->log(line);
}
} // namespace CreatureLog
