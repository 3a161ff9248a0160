/*
 * Translates blend factor names to GL values and back through one shared table, built on first
 * use.
 */
#include "world/display/BlendFactorNames.h"

const std::map<std::string, unsigned int>& blendFactorNames()
{
	static const std::map<std::string, unsigned int> table = {
		{"GL_ZERO", 0x0000},
		{"GL_ONE", 0x0001},
		{"GL_SRC_COLOR", 0x0300},
		{"GL_ONE_MINUS_SRC_COLOR", 0x0301},
		{"GL_SRC_ALPHA", 0x0302},
		{"GL_ONE_MINUS_SRC_ALPHA", 0x0303},
		{"GL_DST_ALPHA", 0x0304},
		{"GL_ONE_MINUS_DST_ALPHA", 0x0305},
		{"GL_DST_COLOR", 0x0306},
		{"GL_ONE_MINUS_DST_COLOR", 0x0307},
		{"GL_SRC_ALPHA_SATURATE", 0x0308},
	};
	return table;
}

unsigned int blendFactorValue(const std::string& name)
{
	const auto& table = blendFactorNames();
	auto found = table.find(name);
	// find leaves the shared table unchanged, where operator[] would insert; "GL_ZERO" and an
	// unknown name both give 0.
	return found != table.end() ? found->second : 0u;
}

std::string blendFactorName(unsigned int value)
{
	for (const auto& entry : blendFactorNames())
		if (entry.second == value)
			return entry.first;
	return std::string();
}
