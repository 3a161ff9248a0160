#pragma once

// A row of a table test run over several shipped levels: the level's row in the level table and
// its files, and the fixture that builds it.
#include "support/ScriptedLevelFixture.h"

#include <ostream>
#include <string>

namespace shippedlevelcase
{
struct ShippedLevelCase
{
	int id;
	const char* level;
	const char* dialogFile;
	const char* sceneFile;
};

inline void PrintTo(const ShippedLevelCase& c, std::ostream* out)
{
	*out << c.level;
}

/// The test's name for a row: the level's.
inline std::string levelNameOf(const ::testing::TestParamInfo<ShippedLevelCase>& info)
{
	return info.param.level;
}

/// Builds the row's level with the level table's own builder.
class ShippedLevelTest : public scriptedlevel::ScriptedLevelFixture<BaseLevelLogic>,
                         public ::testing::WithParamInterface<ShippedLevelCase>
{
protected:
	ShippedLevelTest() : ScriptedLevelFixture(GetParam().id, GetParam().dialogFile, GetParam().sceneFile) {}
};
} // namespace shippedlevelcase
