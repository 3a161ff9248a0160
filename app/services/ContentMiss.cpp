#include "app/services/ContentMiss.h"

#include "app/services/Logger.h"
#include "app/services/PlayReport.h"

#include <cxxabi.h>

#include <cstdlib>

namespace
{
const std::string kContentMissPrefix = "content miss: ";

// Empty parts would make the line ambiguous to read back.
std::string contentMissWord(const std::string& word)
{
	return word.empty() ? std::string("-") : word;
}
} // namespace

std::string ContentMiss::format(const std::string& owner, const std::string& kind, const std::string& name)
{
	return kContentMissPrefix + contentMissWord(PlayReport::get().getLevel()) + " " + contentMissWord(owner) + " "
	       + contentMissWord(kind) + " " + contentMissWord(name);
}

void ContentMiss::report(const std::string& owner, const std::string& kind, const std::string& name)
{
	const std::string line = format(owner, kind, name);
	// A lookup made every frame (a sound in an update) would otherwise flood the log.
	if (PlayReport::get().noteMiss(line))
		Logger::getInstance()->log(line);
}

bool ContentMiss::isMissLine(const std::string& line)
{
	return line.find(kContentMissPrefix) != std::string::npos;
}

std::string ContentMiss::ownerName(const std::type_info& type)
{
	int status = 0;
	char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
	std::string name = status == 0 && demangled ? demangled : type.name();
	std::free(demangled);
	return name;
}
