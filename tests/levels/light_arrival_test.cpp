// The hero comes out of the light at the start of the levels below, and the bursts the light
// states play there must show: each level's "PlayerAppearing" carries the aura, the flash and the
// dust, and its "PlayerDisappearing" the aura and the two fade-outs he leaves in.
#include "support/ScriptedLevelFixture.h"

#include "player/Player.h"
#include "world/display/ParticlesBody.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace lightarrival
{
using namespace scriptedlevel;

// The appearing object's systems, in the order the player keeps them.
enum Burst : int
{
	Aura = 1 << 0,
	Flash = 1 << 1,
	Dust = 1 << 2,
};
const char* const kAppearingNames[] = {"FadeInAura", "FadeIn", "Dust"};
const char* const kDisappearingNames[] = {"LightAura", "LightFadeOut", "LightFadeOut2"};

struct ArrivalCase
{
	int id;
	const char* level;
	const char* dialogFile;
	const char* sceneFile;
	/// The bursts the level's opening plays: the light exit all three (its dust command comes
	/// half a second after the hero emerged, once his 0.2 s landing has stood him up again, and
	/// he raises it standing), the chapter-3 home door the aura and the flash, the bones' crash
	/// the aura and the dust (level 10's church all three).
	int played;
};

const ArrivalCase kArrivalCases[] = {
	{1, "level2", "level2.xml", "lvl2.json", Aura | Flash | Dust},
	{2, "level3", "level3.xml", "lvl3.json", Aura | Flash | Dust},
	{3, "level4", "level4.xml", "lvl4.json", Aura | Flash | Dust},
	{4, "level5", "level5.xml", "lvl5.json", Aura | Flash | Dust},
	{5, "level6", "level6.xml", "lvl6.json", Aura | Flash | Dust},
	{6, "level7", "level7.xml", "lvl7.json", Aura | Flash | Dust},
	{9, "level10", "level10.xml", "lvl10.json", Aura | Flash | Dust},
	{10, "level11", "level11.xml", "lvl11.json", Aura | Dust},
	{11, "level12", "level12.xml", "lvl12.json", Aura | Dust},
	{12, "level13", "level13.xml", "lvl13.json", Aura | Dust},
	{13, "level14", "level14.xml", "lvl14.json", Aura | Dust},
	{14, "level15", "level15.xml", "lvl15.json", Aura | Dust},
	{16, "level17", "level17.xml", "lvl17.json", Aura | Dust},
	{17, "level18", "level18.xml", "lvl18.json", Aura | Flash},
	{18, "level19", "level19.xml", "lvl19.json", Aura | Flash},
	{19, "level20", "level20.xml", "lvl20.json", Aura | Flash},
	{20, "level21", "level21.xml", "lvl21.json", Aura | Flash},
	{21, "level22", "level22.xml", "lvl22.json", Aura | Flash | Dust},
	{22, "level23", "level23.xml", "lvl23.json", Aura | Flash | Dust},
	{23, "level24", "level24.xml", "lvl24.json", Aura | Flash | Dust},
	{24, "level25", "level25.xml", "lvl25.json", Aura | Flash | Dust},
};

// Every opening has played its bursts well within this time.
constexpr int kArrivalFrames = 30 * 60;

void PrintTo(const ArrivalCase& c, std::ostream* out)
{
	*out << c.level;
}

class LightArrival : public ScriptedLevelFixture<BaseLevelLogic>, public ::testing::WithParamInterface<ArrivalCase>
{
protected:
	LightArrival() : ScriptedLevelFixture(GetParam().id, GetParam().dialogFile, GetParam().sceneFile) {}
};

// The opening as a player sees it, Space moving any dialog on: each burst the level plays puts
// particles on the screen.
TEST_P(LightArrival, TheOpeningPlaysEveryBurstOfTheLight)
{
	const ArrivalCase& arrival = GetParam();
	BaseLevelLogic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* hero = logic->getPlayer();
	ASSERT_NE(hero, nullptr);
	for (int part = 0; part < 3; ++part)
	{
		EXPECT_NE(hero->getAppearingPart(part), nullptr)
		    << arrival.level << "'s \"PlayerAppearing\" has no \"" << kAppearingNames[part] << "\" system";
		EXPECT_NE(hero->getDisappearingPart(part), nullptr)
		    << arrival.level << "'s \"PlayerDisappearing\" has no \"" << kDisappearingNames[part] << "\" system";
	}
	InputRecording recording;
	std::string error;
	ASSERT_TRUE(recording.parse("30 tap Space every 60 until " + std::to_string(kArrivalFrames) + "\n", &error))
	    << error;
	int shown = 0;
	while (shown != arrival.played && recording.getFrame() < kArrivalFrames)
	{
		recording.step();
		_frames.step();
		for (int part = 0; part < 3; ++part)
		{
			ParticlesBody* burst = hero->getAppearingPart(part);
			if (burst && burst->getParticleCount() > 0)
			{
				if (std::getenv("QM_TRACE_ARRIVAL") && !(shown & (1 << part)))
					std::printf("%s %s at frame %d\n", arrival.level, kAppearingNames[part], recording.getFrame());
				shown |= 1 << part;
			}
		}
	}
	for (int part = 0; part < 3; ++part)
		if (arrival.played & (1 << part))
		{
			EXPECT_TRUE(shown & (1 << part)) << arrival.level << "'s arrival never showed its \""
			                                 << kAppearingNames[part] << "\" burst";
		}
}

INSTANTIATE_TEST_SUITE_P(EveryLightArrival, LightArrival, ::testing::ValuesIn(kArrivalCases),
                         [](const ::testing::TestParamInfo<ArrivalCase>& info) { return std::string(info.param.level); });
} // namespace lightarrival
