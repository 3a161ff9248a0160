/*
 * Drives Level18Logic in a hand-built scene holding only a floor and the hero. One test goes
 * through set-up, timed updates and direct hook calls, then reads the shared log; the other takes
 * the puzzle flag through load, set-up and save. Each calls release() after its last use of the
 * logic.
 */
#include "../../../objects/ObjectTestSupport.h"

#include "app/services/Logger.h"
#include "levels/chapter3/level18/Level18Logic.h"
#include "app/state/ObjectState.h"
#include "world/objects/behaviours/InteractionActionState.h"

#include <memory>

using namespace objecttest;

namespace level18missing
{
constexpr float kStep = 1.0f / 60.0f;

// Each search resumes one character past the last hit, so overlapping matches count: "aa" in "aaa"
// gives 2.
size_t countOf(const std::string& text, const std::string& part)
{
	size_t count = 0;
	for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
		++count;
	return count;
}
} // namespace level18missing

using namespace level18missing;

// A town with nothing in it but the hero: no checkpoint, no spiders, no machines. Every step
// that needs a missing object is left out with one line naming it.
TEST(Level18MissingTest, AnEmptyTownSetsUpWithOneLinePerMissingObject)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addGamePlayer(scene);
	Level level(scene, {}, "lvl18_empty.json");
	auto* logic = new Level18Logic(level.world);
	// The log is shared between tests, so its length before set-up marks where this test's lines
	// begin.
	const size_t logStart = Logger::getInstance()->getText().size();
	logic->setupLevel();
	EXPECT_EQ(logic->getPuzzleSpiderHandler(), nullptr);
	for (int i = 0; i < 60 * 8; ++i)
		logic->updateLogicHandlers(kStep);
	// The hooks of missing objects do nothing.
	logic->onBellHit();
	logic->onSleepingSpiderTouched();
	logic->onHouseDoorLowered();
	logic->onPuzzleSpiderArrived(nullptr);
	logic->onDarkTrail();
	logic->onStrangeTrail();
	// Even a null item must get an answer object, since it is dereferenced next; the caller frees
	// it.
	std::unique_ptr<InteractionActionState> answer(logic->onSwitcherItemUsed(nullptr));
	EXPECT_EQ(answer->state, InteractionActionState::kStop);

	const std::string log = Logger::getInstance()->getText().substr(logStart);
	// The arrow closes the name, so Bell does not match a longer name beginning with it; a count
	// of exactly 1 fails on silence and on repeats alike.
	for (const char* name : {"Bell", "SpiderPazzle", "HouseDoor", "LeftUpdownSwitcher", "Wrench", "DarkAchiEventBody",
	                         "ArmorMonster1", "SpiderDialogEventBody", "SpiderAlarm2"})
		EXPECT_EQ(countOf(log, std::string("Level18Logic object ") + name + "-->"), 1u) << name;
	logic->release();
}

TEST(Level18MissingTest, ThePuzzleFlagLoadsBeforeTheSetUpAndSavesBack)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addGamePlayer(scene);
	Level level(scene, {}, "lvl18_flag.json");
	auto* logic = new Level18Logic(level.world);
	Json::Value saved(Json::objectValue);
	saved["_spiderPuzzlEventActive"] = true;
	ObjectState state(saved, nullptr);
	EXPECT_TRUE(logic->load(&state));
	logic->setupLevel();
	EXPECT_TRUE(logic->isSpiderPuzzleEventActive());
	std::unique_ptr<ObjectState> written(logic->save());
	EXPECT_TRUE(written->getState()["_spiderPuzzlEventActive"].asBool());
	// The flag is true by now, so reading false shows that load overwrites it instead of leaving
	// it alone.
	ObjectState empty(Json::Value(Json::objectValue), nullptr);
	logic->load(&empty);
	EXPECT_FALSE(logic->isSpiderPuzzleEventActive()) << "a state without the key reads as false";
	logic->release();
}
