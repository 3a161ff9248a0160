// The hero's blood and the parts he is torn into wait in every level as pooled pieces: out of
// the world until a burst throws them, then flying, landing on the ground and lying there until
// their time is up, when they go back to waiting.
#include "levels/ShippedLevelCase.h"

#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "player/Player.h"
#include "view/particles/PhysicsParticle.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/SpriteBodyImage.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <string>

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

class ThrownPieces : public ShippedLevelTest
{
protected:
	PhysicsParticles* emitter(const char* name)
	{
		return dynamic_cast<PhysicsParticles*>(_world->getWorldContent()->findObjectByName(name));
	}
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
	for (const char* name : {"PlayerBlood", "PlayerParts"})
	{
		PhysicsParticles* pieces = emitter(name);
		ASSERT_NE(pieces, nullptr) << level.level << " has no " << name;
		ASSERT_GE(pieces->getPool().size(), 5u) << level.level << "'s " << name;
		for (const auto& piece : pieces->getPool())
		{
			EXPECT_FALSE(piece->getBody()->IsEnabled()) << level.level << "'s " << name << " piece waits in the world";
			EXPECT_EQ(touchCount(piece->getBody()), 0) << level.level << "'s " << name << " piece touches something";
		}
	}

	// A burst where the hero stands, as his death throws it.
	b2Body* heroBody = hero->getMainBody();
	for (const char* name : {"PlayerBlood", "PlayerParts"})
	{
		PhysicsParticles* pieces = emitter(name);
		pieces->setPosition(heroBody->GetPosition(), heroBody->GetAngle());
		pieces->emit(1.0f);
		EXPECT_EQ(pieces->getActiveParticles().size(), pieces->getPool().size());
	}
	const float groundRadius = ground->GetFixtureList()->GetShape()->m_radius;
	// Within the shortest life of its burst (the drops live at least 1.5 s, the parts 2 s) every
	// piece comes down onto the ground, and none ever sinks into it or meets the hero.
	std::map<const PhysicsParticle*, bool> landed;
	for (int frame = 0; frame < 110; ++frame)
	{
		_frames.step(1);
		for (const char* name : {"PlayerBlood", "PlayerParts"})
			for (const auto& piece : emitter(name)->getPool())
			{
				b2Body* body = piece->getBody();
				if (frame < 88)
				{
					ASSERT_NE(piece->getState(), PhysicsParticle::State::Free) << level.level << "'s " << name;
				}
				ASSERT_GE((body->GetPosition() - ground->GetPosition()).Length(), groundRadius)
				    << level.level << "'s " << name << " piece sank into the ground";
				landed[piece.get()] = landed[piece.get()] || touchesOnly(body, ground);
			}
		for (b2ContactEdge* edge = heroBody->GetContactList(); edge; edge = edge->next)
			for (const char* name : {"PlayerBlood", "PlayerParts"})
				ASSERT_FALSE(edge->contact->IsTouching() && emitter(name)->particleOfBody(edge->other))
				    << "a piece met the hero";
	}
	for (const char* name : {"PlayerBlood", "PlayerParts"})
		for (const auto& piece : emitter(name)->getPool())
			EXPECT_TRUE(landed[piece.get()]) << level.level << "'s " << name << " piece never came down";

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

INSTANTIATE_TEST_SUITE_P(EveryChapter, ThrownPieces, ::testing::ValuesIn(kPiecesCases),
                         levelNameOf);
} // namespace thrownpieces
