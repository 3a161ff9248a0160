// The light key raises the hero's aura in every level of the third chapter: each scene places the
// aura, and a player who presses the key once the hero stands sees it light.
#include "support/ScriptedLevelFixture.h"

#include "level/logic/ThirdChapterPlanetLevelLogic.h"
#include "player/PlayerLightAura.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace thirdchapterlight
{
using namespace scriptedlevel;

struct LightCase
{
	int id;
	const char* level;
	const char* dialogFile;
	const char* sceneFile;
};

const LightCase kThirdChapterLightCases[] = {
	{16, "level17", "level17.xml", "lvl17.json"}, {17, "level18", "level18.xml", "lvl18.json"},
	{18, "level19", "level19.xml", "lvl19.json"}, {19, "level20", "level20.xml", "lvl20.json"},
	{20, "level21", "level21.xml", "lvl21.json"}, {21, "level22", "level22.xml", "lvl22.json"},
	{22, "level23", "level23.xml", "lvl23.json"}, {23, "level24", "level24.xml", "lvl24.json"},
	{24, "level25", "level25.xml", "lvl25.json"},
};

// Every opening hands the controls back within this time; the keys keep pressing until then.
constexpr int kThirdChapterLightFrames = 40 * 60;

void PrintTo(const LightCase& c, std::ostream* out)
{
	*out << c.level;
}

class ThirdChapterLight : public ScriptedLevelFixture<ThirdChapterPlanetLevelLogic>,
                          public ::testing::WithParamInterface<LightCase>
{
protected:
	ThirdChapterLight() : ScriptedLevelFixture(GetParam().id, GetParam().dialogFile, GetParam().sceneFile) {}
};

// A player's keys through the opening: Space moves each word on, and the light key (V in the
// second keyboard scheme) is pressed between them until the aura lights.
TEST_P(ThirdChapterLight, TheLightKeyRaisesTheAura)
{
	ThirdChapterPlanetLevelLogic* logic = build();
	ASSERT_NE(logic, nullptr);
	PlayerLightAura* aura = logic->getLightAura();
	ASSERT_NE(aura, nullptr) << GetParam().level << "'s scene has no aura for the hero";
	InputRecording recording;
	std::string error;
	ASSERT_TRUE(recording.parse("30 tap Space every 60 until " + std::to_string(kThirdChapterLightFrames) +
	                                "\n60 tap V every 60 until " + std::to_string(kThirdChapterLightFrames) + "\n",
	                            &error))
		<< error;
	bool lit = false;
	while (!lit && recording.getFrame() < kThirdChapterLightFrames)
	{
		recording.step();
		_frames.step();
		lit = aura->getAuraState() == PlayerLightAura::Lighting;
	}
	if (std::getenv("QM_TRACE_LIGHT"))
		std::printf("%s lit at frame %d\n", GetParam().level, recording.getFrame());
	EXPECT_TRUE(lit) << "the light key left " << GetParam().level << "'s aura dark for "
	                 << kThirdChapterLightFrames / 60 << " s";
}

INSTANTIATE_TEST_SUITE_P(EveryThirdChapterLevel, ThirdChapterLight, ::testing::ValuesIn(kThirdChapterLightCases),
                         [](const ::testing::TestParamInfo<LightCase>& info) { return std::string(info.param.level); });
} // namespace thirdchapterlight
