/*
 * Builds an emitter from Box2D bodies: a main body at the given place and angle, then a disabled
 * dynamic circle for each piece. The emitter gets them all before init and createView run.
 */
#include "support/ParticleEmitterFixture.h"

#include "view/particles/PhysicsParticles.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>

ParticleEmitterFixture::ParticleEmitterFixture(int pieces, const std::string& settings, b2Vec2 at, float angle)
	: particles(new PhysicsParticles())
{
	b2BodyDef def;
	def.position = at;
	def.angle = angle;
	auto* main = new BodyProperties("Blood", "PhysicsParticles", "MainBody", settings, 0, 1, false, false,
	                                "MAIN_LAYER", "", "", "");
	particles->addBody(world.CreateBody(&def), main);
	particles->setMainProperties(main);
	for (int i = 0; i < pieces; ++i)
	{
		b2BodyDef pieceDef;
		pieceDef.type = b2_dynamicBody;
		pieceDef.enabled = false;
		b2Body* body = world.CreateBody(&pieceDef);
		b2CircleShape circle;
		circle.m_radius = 0.1f;
		body->CreateFixture(&circle, 1.0f);
		// Pieces are numbered from 1, as the main body has 0: three pieces get 1, 2 and 3.
		particles->addBody(body, new BodyProperties("Drop", "PhysicsParticles", "PhysicsParticle", "", i + 1, 1, false,
		                                            false, "MAIN_LAYER", "", "", ""));
	}
	particles->init();
	particles->createView();
}

ParticleEmitterFixture::~ParticleEmitterFixture()
{
	// The world is a member, so it still exists while the emitter is deleted here.
	delete particles;
}

int ParticleEmitterFixture::active() const
{
	return static_cast<int>(particles->getActiveParticles().size());
}
