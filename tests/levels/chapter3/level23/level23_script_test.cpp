/*
 * These tests drive level 23's logic by hand: they call the handlers that a button, a fall or a
 * portal would call, step the frames by a chosen time and read the objects' states. Most start
 * past the four-second opening, so that its timing does not mix with what they measure. Where a
 * delay matters, the steps stop just short of the moment and then just beyond it, so their lengths
 * are part of the check. The continue test builds the level twice and has to clear the first one
 * away in between.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"

#include "creatures/dog/Dog.h"
#include "creatures/headless/Headless.h"
#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestHandler.h"
#include "levels/chapter3/level23/Level23Logic.h"
#include "objects/damagers/CorpseWall.h"
#include "objects/draggables/DogPile.h"
#include "objects/lights/LightWall.h"
#include "objects/ropes/RopeDeadDog.h"
#include "objects/setpieces/Painter.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/teleports/Portal.h"
#include "player/Player.h"
#include "view/camera/BaseCameraHandler.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

using namespace scriptedlevel;

namespace level23test
{
// A colour at rest is an even number and the change out of it is that number plus one; the next
// colour lies two lower, and after 0 the cycle starts at 6 again. So red, 4, is left through 5 and
// ends at green, 2.
constexpr int kPainterWhite = 6;
constexpr int kPainterWhiteToRed = 7;
constexpr int kPainterRed = 4;
constexpr int kPainterRedToGreen = 5;
constexpr int kPainterGreen = 2;

class Level23Script : public ScriptedLevelFixture<Level23Logic>
{
protected:
	Level23Script() : ScriptedLevelFixture(22, "level23.xml", "lvl23.json") {}

	// Hands on the null of a failed build without stepping, so callers assert the result. The 4.5
	// seconds leave half a second of margin over the opening.
	Level23Logic* buildPastOpening()
	{
		Level23Logic* logic = build();
		if (logic)
			_frames.stepSeconds(4.5f);
		return logic;
	}

	// The wall is looked up at each call, not kept, so the answer also holds for the level the
	// continue test builds second.
	bool wallOpen()
	{
		return find<LightWall>("RightLightWall")->isPassable();
	}
};
} // namespace level23test

using namespace level23test;

TEST_F(Level23Script, TheLevelLoadsArmedAndTheOpeningGivesControlBackAfterFourSeconds)
{
	Level23Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// Each bad line becomes a failure of its own that does not stop the test, so one run lists
	// them all.
	for (const std::string& line : badLines())
		ADD_FAILURE() << line;
	ASSERT_NE(logic->getMusic(), nullptr);
	EXPECT_EQ(started("LEVEL_22_MUSIC"), 1);
	EXPECT_EQ(find<Painter>("Painter")->getPainterState(), kPainterWhite);
	EXPECT_FALSE(wallOpen());
	ASSERT_NE(logic->getPriestHandler(), nullptr);
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	// 3.9 seconds, then 4.1 in all: the two reads close in on the four-second mark from both
	// sides.
	_frames.stepSeconds(3.9f);
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	_frames.stepSeconds(0.2f);
	EXPECT_TRUE(logic->isPlayerControlEnabled());
	EXPECT_TRUE(logic->hasCheckpointSave());
}

TEST_F(Level23Script, RedOpensTheLightWallUntilGreenIsReachedAndPressesDuringAChangeAreLost)
{
	Level23Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	auto* painter = find<Painter>("Painter");
	logic->onPainterButtonPushed();
	ASSERT_EQ(painter->getPainterState(), kPainterWhiteToRed);
	EXPECT_FALSE(wallOpen()) << "the wall opens only once red is reached";
	// Lost: the painter does not skip a colour.
	logic->onPainterButtonPushed();
	EXPECT_EQ(painter->getPainterState(), kPainterWhiteToRed);
	// Time enough for the change to finish. The assert on red ends the test if it did not, because
	// the next press counts only from a colour at rest.
	_frames.stepSeconds(3.0f);
	ASSERT_EQ(painter->getPainterState(), kPainterRed);
	EXPECT_TRUE(wallOpen());
	logic->onPainterButtonPushed();
	ASSERT_EQ(painter->getPainterState(), kPainterRedToGreen);
	EXPECT_TRUE(wallOpen()) << "still open while red turns green";
	_frames.stepSeconds(3.0f);
	EXPECT_EQ(painter->getPainterState(), kPainterGreen);
	EXPECT_FALSE(wallOpen());
}

TEST_F(Level23Script, TheFallenDogPileBreaksTheThreeRopesAFifthOfASecondApart)
{
	Level23Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	// All three joints must exist before the fall, otherwise a null afterwards would not show that
	// the rope was cut.
	RopeDeadDog* ropes[] = {find<RopeDeadDog>("RopeToCut1"), find<RopeDeadDog>("RopeToCut2"),
	                        find<RopeDeadDog>("RopeToCut3")};
	for (RopeDeadDog* rope : ropes)
		ASSERT_NE(rope->getCutJoint(), nullptr);
	auto* pile = find<DogPile>("DogPile");
	// The level must have hung its handler on the pile; the test then calls it directly instead of
	// pushing the pile over.
	ASSERT_TRUE(pile->onFallen);
	pile->onFallen(pile);
	// A row is a moment, a column a rope, and true means its joint is gone. Row 0 is read before
	// any frame is stepped, so the first rope breaks within the call itself; the second is gone by
	// 0.2 s and the third by 0.4 s.
	const bool expected[3][3] = {{true, false, false}, {true, true, false}, {true, true, true}};
	for (int step = 0; step < 3; ++step)
	{
		SCOPED_TRACE(step);
		for (int i = 0; i < 3; ++i)
			EXPECT_EQ(ropes[i]->getCutJoint() == nullptr, expected[step][i]) << "rope " << i + 1;
		_frames.stepSeconds(0.2f);
	}
	// A second fall cuts nothing more and breaks nothing.
	pile->onFallen(pile);
	_frames.stepSeconds(0.5f);
	EXPECT_EQ(ropes[2]->getCutJoint(), nullptr);
}

TEST_F(Level23Script, OnlyTheThirteenNamedCreaturesSlowTheirKills)
{
	// One renaming serves two checks: the scene gains a dog with a name the level does not know,
	// and lacks Dog6, which must leave a line in the log while the level still builds.
	Level23Logic* logic = build(sceneRenaming("\"Dog6\"", "\"Dog9\""));
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.5f);
	for (int k = 1; k <= 5; ++k)
		EXPECT_TRUE(find<Headless>("Headless" + std::to_string(k))->onDeath) << k;
	for (int k = 1; k <= 5; ++k)
		EXPECT_TRUE(find<Dog>("Dog" + std::to_string(k))->onDeath) << k;
	auto* stranger = find<Dog>("Dog9");
	ASSERT_NE(stranger, nullptr);
	EXPECT_FALSE(stranger->onDeath) << "a dog not among the named keeps a plain death";
	EXPECT_NE(logSinceBuild().find("Level23Logic object Dog6"), std::string::npos);
	EXPECT_FALSE(logic->isSlowMotionRunning());
	// The handler is called without a kill, and no frame is stepped before the read, so slow
	// motion has to start inside the call.
	find<Headless>("Headless1")->onDeath();
	EXPECT_TRUE(logic->isSlowMotionRunning());
}

TEST_F(Level23Script, TheCorpseWallDiesWhenThePriestsDeathHasPlayedNotAtTheBlow)
{
	Level23Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	auto* priest = find<Priest>("Priest");
	auto* wall = find<CorpseWall>("CorpseWall");
	// Kept as the base for both later reads. The final check on 2 or 1 alone would also pass for a
	// wall that had been in such a state from the start.
	const int before = wall->getState();
	priest->setDeathState();
	_frames.step(2);
	EXPECT_EQ(wall->getState(), before) << "not at the killing blow";
	_frames.stepSeconds(4.0f);
	EXPECT_NE(wall->getState(), before);
	EXPECT_TRUE(wall->getState() == 2 || wall->getState() == 1) << "DeathPriest, then dead";
}

TEST_F(Level23Script, ThePortalEndingHoldsTheCameraStillAndCompletesTheLevel)
{
	Level23Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	logic->getPortal()->onPlayerEnter();
	_frames.step(2);
	// The cast brings both pointers to one base type, so that the comparison asks whether they are
	// the same object.
	EXPECT_EQ(logic->getCameraHandler(), static_cast<LogicHandler*>(logic->getBaseCameraHandler()));
	ASSERT_NE(logic->getPortalShake(), nullptr);
	_frames.stepSeconds(7.4f);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level24");
	_frames.runScene();
	_frames.step(2);
}

TEST_F(Level23Script, AContinueStartsWithAWhitePainterASolidWallAndTheOpeningAgain)
{
	Level23Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	// The painter is red and the wall open when the state is saved, so the white painter and solid
	// wall found later cannot be mere leftovers of an untouched level.
	logic->onPainterButtonPushed();
	_frames.stepSeconds(3.0f);
	ASSERT_TRUE(wallOpen());
	ASSERT_NE(logic->getStateStorage(), nullptr);
	logic->getStateStorage()->save();
	// The file must be fully written before the second build, which starts from it.
	logic->getStateStorage()->waitForWrites();

	logic->stopLevel();
	_frames.runScene();
	_frames.step(2);
	_scene->release();
	_scene = nullptr;
	// The entity manager is a single shared instance; it goes after the scene and before the new
	// build, so the second level does not meet the first one's entities.
	EntityManager::destroyInstance();
	logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(find<Painter>("Painter")->getPainterState(), kPainterWhite);
	EXPECT_FALSE(wallOpen());
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	_frames.stepSeconds(4.5f);
	EXPECT_TRUE(logic->isPlayerControlEnabled());
	// Removed so that a later build of this level does not continue from it.
	_row->getLevelInfo()->deleteSaveFile();
}

TEST_F(Level23Script, TheShockWaveReachesFourMetresAndNoFurther)
{
	Level23Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	b2Body* hero = find<Player>("Player")->getMainBody();
	EntityQueueManager* queue = EntityManager::getInstance()->getQueueManager();
	struct Case
	{
		float distance;
		size_t messages;
	};
	// Every creature is sent away first; only the one placed counts.
	for (const Case& c : {Case{4.0f, 1u}, Case{4.01f, 0u}, Case{1.0f, 1u}})
	{
		SCOPED_TRACE(c.distance);
		// 100 m is far out of reach. This also clears Headless1 from where the previous case put
		// it.
		for (const char* kind : {"Headless", "HeadlessFast", "Dog"})
			for (WorldObject* object : _world->getWorldContent()->findObjectsByType(kind))
				if (b2Body* body = dynamic_cast<BaseWorldObject*>(object)->getMainBody())
					body->SetTransform(hero->GetPosition() + b2Vec2(0.0f, 100.0f), 0.0f);
		b2Body* target = find<Headless>("Headless1")->getMainBody();
		target->SetTransform(hero->GetPosition() + b2Vec2(c.distance, 0.0f), 0.0f);
		// The queue is not emptied between cases, so only the growth counts. The limit itself is
		// within reach: 4.0 m adds one message, 4.01 m none.
		const size_t before = queue->getPendingCount();
		logic->shockWaveTick();
		EXPECT_EQ(queue->getPendingCount() - before, c.messages);
	}
}
