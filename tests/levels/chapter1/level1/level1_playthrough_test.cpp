#include "Level1TestSupport.h"

#include "objects/doors/Gate.h"
#include "objects/receivers/DryRose.h"
#include "objects/setpieces/Lighthouse.h"
#include "player/InventoryObject.h"
#include "support/InputRecording.h"

#include <algorithm>
#include <cctype>
#include <sstream>

using namespace level1test;

namespace
{
using Level1PlayThrough = Level1Fixture;

// Lines of the log that report an error.
std::vector<std::string> errorLines(const std::string& log)
{
	std::vector<std::string> found;
	std::istringstream lines(log);
	std::string line;
	while (std::getline(lines, line, '>'))
	{
		std::string lower = line;
		std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
		if (lower.find("error") != std::string::npos || lower.find("exception") != std::string::npos)
			found.push_back(line);
	}
	return found;
}
} // namespace

// The recorded keys drive the real player through the real level, from the armchair to the
// lighthouse, at a fixed 60 Hz: on the way the bucket is picked up and chosen from the ring to
// water the rose, and the key to open the park's gate; the level completes and opens level 2.
// When the scene changes, edit or re-record level1_playthrough.txt beside this file.
TEST_F(Level1PlayThrough, FromTheArmchairToTheLighthouse)
{
	InputRecording recording;
	std::string error;
	ASSERT_TRUE(recording.load(std::string(QM_RECORDINGS_DIR) + "/levels/chapter1/level1/level1_playthrough.txt", &error))
	    << error;
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	const int limit = recording.getLastFrame() + 60 * 30;
	while (!level->isCompleted() && recording.getFrame() < limit)
	{
		recording.step();
		_frames.step();
	}
	EXPECT_TRUE(level->isCompleted()) << "the lighthouse ending did not come within " << limit << " frames";
	auto* lighthouse = find<Lighthouse>("Lighthouse");
	ASSERT_NE(lighthouse, nullptr);
	EXPECT_NE(lighthouse->getLighthouseState(), 2) << "the dry tree has become the lighthouse";
	auto* bucket = find<InventoryObject>("Bucket");
	auto* key = find<InventoryObject>("Key");
	auto* rose = find<DryRose>("DryRose");
	auto* gate = find<Gate>("GateExit");
	ASSERT_TRUE(bucket && key && rose && gate);
	EXPECT_EQ(bucket->getState(), Hidden) << "the bucket was used up on the rose";
	EXPECT_EQ(rose->getState(), 1) << "the rose is in flower";
	EXPECT_EQ(key->getState(), Hidden) << "the key stays in the gate";
	EXPECT_EQ(gate->getState(), 5) << "the park's gate stands open";
	LevelSceneInfo* second = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(second, nullptr);
	EXPECT_EQ(second->getLevelInfo()->getName(), "level2");
	EXPECT_TRUE(second->getLevelInfo()->isOpened());
	EXPECT_EQ(errorLines(logSinceBuild()), std::vector<std::string>());
}
