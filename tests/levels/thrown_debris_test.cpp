// The hero's blood and the parts he is torn into wait in every level as pooled pieces: out of
// the world until a burst throws them, then flying, landing on the ground and lying there until
// their time is up, when they go back to waiting.
#include "levels/ShippedLevelCase.h"

#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "objects/draggables/DogPile.h"
#include "objects/ropes/RopeDeadDog.h"
#include "player/Player.h"
#include "view/particles/PhysicsParticle.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/SpriteBodyImage.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace thrownpieces
{
using namespace shippedlevelcase;

const ShippedLevelCase kPiecesCases[] = {
	{2, "level3", "level3.xml", "lvl3.json"},
	{12, "level13", "level13.xml", "lvl13.json"},
	{22, "level23", "level23.xml", "lvl23.json"},
};

int touchCount(b2Body* body)
{
	int count = 0;
	for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
		if (edge->contact->IsTouching())
			++count;
	return count;
}

bool touchesOnly(b2Body* body, const b2Body* ground)
{
	bool any = false;
	for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
		if (edge->contact->IsTouching())
		{
			if (edge->other != ground)
				return false;
			any = true;
		}
	return any;
}

/// The level's emitter of that name, or null.
PhysicsParticles* emitterIn(BaseLevelWorld* world, const std::string& name)
{
	return dynamic_cast<PhysicsParticles*>(world->getWorldContent()->findObjectByName(name));
}

/// The planet's body, the ground every piece lands on.
const b2Body* groundIn(BaseLevelWorld* world)
{
	WorldObject* planet = world->getWorldContent()->findObjectByName("Planet");
	return planet ? planet->getBodyInfo("MainBody").first : nullptr;
}

/// Whether a touching contact joins the hero's body and one of the bodies.
bool heroMeetsAny(b2Body* hero, const std::function<bool(b2Body*)>& isPiece)
{
	for (b2ContactEdge* edge = hero->GetContactList(); edge; edge = edge->next)
		if (edge->contact->IsTouching() && isPiece(edge->other))
			return true;
	return false;
}

/// Each emitter's pieces waiting in the pool: out of the world, touching nothing.
void expectPiecesWaiting(BaseLevelWorld* world, const std::string& level, const std::vector<std::string>& names)
{
	for (const std::string& name : names)
	{
		PhysicsParticles* pieces = emitterIn(world, name);
		ASSERT_NE(pieces, nullptr) << level << " has no " << name;
		ASSERT_FALSE(pieces->getPool().empty()) << level << "'s " << name;
		for (const auto& piece : pieces->getPool())
		{
			EXPECT_FALSE(piece->getBody()->IsEnabled()) << level << "'s " << name << " piece waits in the world";
			EXPECT_EQ(touchCount(piece->getBody()), 0) << level << "'s " << name << " piece touches something";
		}
	}
}

/// Every pooled piece of the emitters.
std::vector<b2Body*> piecesOf(BaseLevelWorld* world, const std::vector<std::string>& names)
{
	std::vector<b2Body*> bodies;
	for (const std::string& name : names)
		for (const auto& piece : emitterIn(world, name)->getPool())
			bodies.push_back(piece->getBody());
	return bodies;
}

/// Steps frameCount frames of falling bodies (eachFrame runs after every step): no body ever
/// sinks into the ground or meets the hero. Answers which came down onto the ground alone.
std::map<const b2Body*, bool> fallOntoTheGround(FrameStepper& frames, BaseLevelWorld* world, const std::string& level,
                                                const std::vector<b2Body*>& bodies, int frameCount,
                                                const std::function<void(int)>& eachFrame = nullptr)
{
	std::map<const b2Body*, bool> landed;
	const b2Body* ground = groundIn(world);
	b2Body* hero = world->getLevelLogic()->getPlayer()->getMainBody();
	const float groundRadius = ground->GetFixtureList()->GetShape()->m_radius;
	const auto isFalling = [&bodies](b2Body* body) { return std::find(bodies.begin(), bodies.end(), body) != bodies.end(); };
	for (int frame = 0; frame < frameCount && !::testing::Test::HasFailure(); ++frame)
	{
		frames.step(1);
		if (eachFrame)
			eachFrame(frame);
		for (b2Body* body : bodies)
		{
			EXPECT_GE((body->GetPosition() - ground->GetPosition()).Length(), groundRadius)
			    << level << ": a piece sank into the ground";
			landed[body] = landed[body] || touchesOnly(body, ground);
		}
		EXPECT_FALSE(heroMeetsAny(hero, isFalling)) << level << ": a piece met the hero";
	}
	return landed;
}

/// The emitters' bursts: while alive (their first aliveFrames) no piece goes back to the pool.
std::function<void(int)> staysThrown(BaseLevelWorld* world, const std::string& level,
                                     const std::vector<std::string>& names, int aliveFrames)
{
	return [=](int frame) {
		if (frame >= aliveFrames)
			return;
		for (const std::string& name : names)
			for (const auto& piece : emitterIn(world, name)->getPool())
			{
				EXPECT_NE(piece->getState(), PhysicsParticle::State::Free) << level << "'s " << name;
			}
	};
}

class ThrownPieces : public ShippedLevelTest
{
protected:
	PhysicsParticles* emitter(const char* name) { return emitterIn(_world, name); }
};

TEST_P(ThrownPieces, WaitOutOfTheWorldThenFlyLandAndWaitAgain)
{
	const ShippedLevelCase& level = GetParam();
	BaseLevelLogic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* hero = logic->getPlayer();
	ASSERT_NE(hero, nullptr);
	WorldObject* planet = _world->getWorldContent()->findObjectByName("Planet");
	ASSERT_NE(planet, nullptr);
	const b2Body* ground = planet->getBodyInfo("MainBody").first;
	ASSERT_NE(ground, nullptr);
	_frames.step(60);
	expectPiecesWaiting(_world, level.level, {"PlayerBlood", "PlayerParts"});
	for (const char* name : {"PlayerBlood", "PlayerParts"})
		ASSERT_GE(emitter(name)->getPool().size(), 5u) << level.level << "'s " << name;

	// A burst where the hero stands, as his death throws it.
	b2Body* heroBody = hero->getMainBody();
	for (const char* name : {"PlayerBlood", "PlayerParts"})
	{
		PhysicsParticles* pieces = emitter(name);
		pieces->setPosition(heroBody->GetPosition(), heroBody->GetAngle());
		pieces->emit(1.0f);
		EXPECT_EQ(pieces->getActiveParticles().size(), pieces->getPool().size());
	}
	// Within the shortest life of its burst (the drops live at least 1.5 s, the parts 2 s) every
	// piece comes down onto the ground, and none ever sinks into it or meets the hero.
	const std::vector<std::string> names = {"PlayerBlood", "PlayerParts"};
	std::map<const b2Body*, bool> landed = fallOntoTheGround(_frames, _world, level.level, piecesOf(_world, names), 110,
	                                                         staysThrown(_world, level.level, names, 88));
	ASSERT_FALSE(HasFailure());
	for (const char* name : {"PlayerBlood", "PlayerParts"})
		for (const auto& piece : emitter(name)->getPool())
			EXPECT_TRUE(landed[piece->getBody()]) << level.level << "'s " << name << " piece never came down";

	// The parts live at most 4 s, and fade for a fifth of a second more.
	_frames.step(160);
	for (const char* name : {"PlayerBlood", "PlayerParts"})
	{
		EXPECT_TRUE(emitter(name)->getActiveParticles().empty()) << level.level << "'s " << name;
		for (const auto& piece : emitter(name)->getPool())
			EXPECT_FALSE(piece->getBody()->IsEnabled()) << level.level << "'s " << name << " piece stays in the world";
	}
}

// A scene that leaves its pieces in the world still has them wait out of it: the emitter takes
// them out as it sets up.
TEST_P(ThrownPieces, AnEmitterTakesPiecesLeftInTheWorldOutOfIt)
{
	const ShippedLevelCase& level = GetParam();
	ASSERT_NE(build(sceneRenaming("\"active\" : false", "\"active\" : true")), nullptr);
	for (const char* name : {"PlayerBlood", "PlayerParts"})
		for (const auto& piece : emitter(name)->getPool())
			EXPECT_FALSE(piece->getBody()->IsEnabled()) << level.level << "'s " << name << " piece waits in the world";
}

// The share of a picture's opaque pixels within a few steps of the colour.
float shareOf(const engine::Image& picture, uint32_t rgb)
{
	int opaque = 0;
	int near = 0;
	const unsigned char* data = picture.getData();
	for (int i = 0; i < picture.getWidth() * picture.getHeight(); ++i)
	{
		const unsigned char* pixel = data + 4 * i;
		if (pixel[3] < 200)
			continue;
		++opaque;
		const int d = std::abs(pixel[0] - static_cast<int>(rgb >> 16 & 0xff)) +
		              std::abs(pixel[1] - static_cast<int>(rgb >> 8 & 0xff)) + std::abs(pixel[2] - static_cast<int>(rgb & 0xff));
		if (d < 24)
			++near;
	}
	return opaque ? static_cast<float>(near) / static_cast<float>(opaque) : 0.0f;
}

// His parts are not his blood drawn larger: each is a piece of him, mostly in one of his colours.
TEST_P(ThrownPieces, HisPartsAreScrapsOfHisHoodTunicAndHand)
{
	const ShippedLevelCase& level = GetParam();
	ASSERT_NE(build(), nullptr);
	PhysicsParticles* parts = emitter("PlayerParts");
	ASSERT_NE(parts, nullptr);
	// Rust-red hood, ochre tunic, skin.
	const std::map<std::string, uint32_t> colourOf = {{"particles/player_part_hood.png", 0xb5482cu},
	                                                   {"particles/player_part_tunic.png", 0xc2923au},
	                                                   {"particles/player_part_hand.png", 0xf2d2b0u}};
	std::map<std::string, int> drawn;
	for (const auto& piece : parts->getPool())
		for (SpriteBodyImage* sprite : parts->getSpritesOfBody(piece->getBody()))
			if (sprite->getTexture())
				++drawn[sprite->getTexture()->getPath()];
	for (const auto& [file, colour] : colourOf)
	{
		bool found = false;
		for (const auto& [path, count] : drawn)
			found = found || path.find(file) != std::string::npos;
		EXPECT_TRUE(found) << level.level << "'s parts never show " << file;
		engine::Image picture;
		ASSERT_TRUE(picture.initWithImageFile(file)) << file;
		EXPECT_GT(shareOf(picture, colour), 0.3f) << file << " is not mostly in the hero's colour";
	}
	for (const auto& [path, count] : drawn)
		EXPECT_EQ(path.find("blood_drop"), std::string::npos) << level.level << "'s parts are drawn as blood drops";
}

/// Stands the hero on the ground right under the point.
void standHeroUnder(BaseLevelWorld* world, const b2Vec2& point)
{
	b2Body* hero = world->getLevelLogic()->getPlayer()->getMainBody();
	const float up = groundIn(world)->GetFixtureList()->GetShape()->m_radius + 0.82f;
	const b2Vec2 at = (up / point.Length()) * point;
	hero->SetTransform(at, std::atan2(at.y, at.x) - 0.5f * b2_pi);
	hero->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
}

/// Whether the body lies still on the ground alone.
bool liesOnTheGround(b2Body* body, const b2Body* ground)
{
	return touchesOnly(body, ground) && body->GetLinearVelocity().Length() < 0.3f;
}

/// A level's own thrown pieces: its emitters, and how long the shortest life of their bursts lasts.
struct LevelPiecesCase
{
	ShippedLevelCase level;
	std::vector<std::string> emitters;
	int aliveFrames;
};

void PrintTo(const LevelPiecesCase& c, std::ostream* out)
{
	*out << c.level.level;
}

class LevelOwnPieces : public scriptedlevel::ScriptedLevelFixture<BaseLevelLogic>,
                       public ::testing::WithParamInterface<LevelPiecesCase>
{
protected:
	LevelOwnPieces()
		: ScriptedLevelFixture(GetParam().level.id, GetParam().level.dialogFile, GetParam().level.sceneFile)
	{
	}
};

// What the level's machines throw (level 2's blast its bricks, level 4's lightning the barrier's
// planks) waits out of the world, then flies, passes through the hero standing under it, comes
// down onto the ground and lies there until its time is up, when it goes back to waiting.
TEST_P(LevelOwnPieces, WaitFlyThroughTheHeroLandAndLieThenWaitAgain)
{
	const LevelPiecesCase& level = GetParam();
	ASSERT_NE(build(), nullptr);
	_frames.step(60);
	expectPiecesWaiting(_world, level.level.level, level.emitters);
	ASSERT_FALSE(HasFailure());
	const b2Body* ground = groundIn(_world);
	ASSERT_NE(ground, nullptr);
	standHeroUnder(_world, emitterIn(_world, level.emitters.front())->getMainBody()->GetPosition());
	_frames.step(10);
	for (const std::string& name : level.emitters)
	{
		emitterIn(_world, name)->emit(1.0f);
		EXPECT_EQ(emitterIn(_world, name)->getActiveParticles().size(), emitterIn(_world, name)->getPool().size());
	}
	const std::vector<b2Body*> pieces = piecesOf(_world, level.emitters);
	std::map<const b2Body*, bool> landed =
	    fallOntoTheGround(_frames, _world, level.level.level, pieces, level.aliveFrames,
	                      staysThrown(_world, level.level.level, level.emitters, level.aliveFrames));
	ASSERT_FALSE(HasFailure());
	for (b2Body* piece : pieces)
	{
		EXPECT_TRUE(landed[piece]) << level.level.level << ": a piece never came down";
		EXPECT_TRUE(liesOnTheGround(piece, ground))
		    << level.level.level << ": a piece does not lie on the ground (moving at "
		    << piece->GetLinearVelocity().Length() << " m/s)";
	}

	// They live at most 5 s, and fade for a fifth of a second more.
	_frames.step(5 * 60 + 20 - level.aliveFrames);
	for (const std::string& name : level.emitters)
	{
		EXPECT_TRUE(emitterIn(_world, name)->getActiveParticles().empty()) << level.level.level << "'s " << name;
		for (const auto& piece : emitterIn(_world, name)->getPool())
			EXPECT_FALSE(piece->getBody()->IsEnabled()) << level.level.level << "'s " << name << " stays in the world";
	}
}

// Their bursts live at least 3 s.
const LevelPiecesCase kLevelPiecesCases[] = {
	{{1, "level2", "level2.xml", "lvl2.json"}, {"DynamiteParticles"}, 170},
	{{3, "level4", "level4.xml", "lvl4.json"}, {"WoodBarrierParts1", "WoodBarrierParts2"}, 170},
};

INSTANTIATE_TEST_SUITE_P(ThrowingLevels, LevelOwnPieces, ::testing::ValuesIn(kLevelPiecesCases),
                         [](const ::testing::TestParamInfo<LevelPiecesCase>& info) {
	                         return std::string(info.param.level.level);
                         });

class Level23Weights : public scriptedlevel::ScriptedLevelFixture<BaseLevelLogic>
{
protected:
	Level23Weights() : ScriptedLevelFixture(22, "level23.xml", "lvl23.json") {}
};

// Once the dog pile has fallen, the ropes are cut and level 23's weights fall through the hero
// standing under them, land on the ground and lie there.
TEST_F(Level23Weights, CutLooseTheyFallThroughTheHeroAndLieOnTheGround)
{
	ASSERT_NE(build(), nullptr);
	const b2Body* ground = groundIn(_world);
	ASSERT_NE(ground, nullptr);
	std::vector<b2Body*> weights;
	for (const char* name : {"RopeToCut1", "RopeToCut2", "RopeToCut3"})
	{
		auto* rope = dynamic_cast<RopeDeadDog*>(_world->getWorldContent()->findObjectByName(name));
		ASSERT_NE(rope, nullptr) << name;
		ASSERT_NE(rope->getCutJoint(), nullptr) << name;
		weights.push_back(rope->getBodyInfo("Weight").first);
		ASSERT_NE(weights.back(), nullptr) << name;
	}
	auto* pile = dynamic_cast<DogPile*>(_world->getWorldContent()->findObjectByName("DogPile"));
	ASSERT_TRUE(pile && pile->onFallen) << "the level cuts the ropes once the pile has fallen";
	standHeroUnder(_world, weights[1]->GetPosition());
	_frames.step(10);
	pile->onFallen(pile);
	std::map<const b2Body*, bool> landed = fallOntoTheGround(_frames, _world, "level23", weights, 180);
	ASSERT_FALSE(HasFailure());
	for (b2Body* weight : weights)
	{
		EXPECT_TRUE(landed[weight]) << "a weight never came down";
		EXPECT_TRUE(liesOnTheGround(weight, ground)) << "a weight does not lie on the ground";
	}
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, ThrownPieces, ::testing::ValuesIn(kPiecesCases),
                         levelNameOf);
} // namespace thrownpieces
