/*
 * Drives the debug editor's edit views on live Box2D bodies and game objects and checks what
 * reaches the edited object. A test asks the registry for the view of a selected item, casts it to
 * its concrete class, changes the values the view holds, calls save and reads the object back. The
 * view works on a copy, so an edit stays in the view until save writes it, and refresh loads the
 * object's state again. The physics tests share a fixture with one dynamic body; the others build
 * their own player, box, emitter or dust object.
 */
#include "level/LevelLogicTestSupport.h"

#include "debug/editor/physics/BodyEditView.h"
#include "debug/editor/draggables/DraggableBoxEditView.h"
#include "debug/editor/dust/DustShaderObjectEditView.h"
#include "debug/editor/physics/FixtureEditView.h"
#include "debug/editor/ItemEditViewRegistry.h"
#include "debug/editor/particles/PhysicsParticlesEditView.h"
#include "debug/editor/physics/PhysicsEditValues.h"
#include "debug/editor/player/PlayerEditBinding.h"
#include "debug/editor/player/PlayerEditView.h"
#include "debug/editor/SelectedItem.h"
#include "debug/inspector/ObjectsTreeView.h"
#include "debug/inspector/PhysicsDefinitionText.h"
#include "objects/draggables/DraggableBox.h"
#include "player/Player.h"
#include "player/PlayerJumpParameters.h"
#include "player/PlayerSpeeds.h"
#include "support/ParticleEmitterFixture.h"
#include "view/effects/DustShaderObject.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/BlendFactorNames.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace leveltest;

namespace editviewstest
{
// GoogleTest builds a new fixture object for each test, so no body, joint or edit carries over.
// The world owns everything the raw pointers refer to and frees it when the fixture goes.
struct PhysicsEditing : ::testing::Test
{
    // No test here steps the world, so gravity never moves the body and its position can be
    // compared with the starting one.
    b2World world{b2Vec2(0.0f, -10.0f)};
    b2Body* ground = nullptr;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;

    void SetUp() override
    {
        b2BodyDef groundDef;
        ground = world.CreateBody(&groundDef);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // Position and angle are away from zero so that a save which lost either would show. The
        // angle of pi/2 radians is what the view and the definition text must give as 90 degrees.
        def.position.Set(1.0f, 2.0f);
        def.angle = static_cast<float>(M_PI_2);
        body = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(0.5f, 0.5f);
        // A box of half extents 0.5 covers an area of 1, so density 1 gives the body a mass of 1.
        fixture = body->CreateFixture(&shape, 1.0f);
    }
};

TEST_F(PhysicsEditing, RegistryGivesBodyAndFixtureViewsAndNothingForJointsOrUnknownKinds)
{
    NamedObject object("crate", "Crate", 0, false);
    b2RevoluteJointDef jointDef;
    jointDef.Initialize(ground, body, body->GetPosition());
    b2Joint* joint = world.CreateJoint(&jointDef);
    struct
    {
        // The void pointer carries no type, so the kind alone says what it points to. The rows for
        // no kind and for kind 7 pass a real body, which shows that the kind is what refuses them
        // and not a null item.
        int kind;
        void* item;
        bool view;
    } cases[] = {{ElementBody, body, true},       {ElementFixture, fixture, true}, {ElementJoint, joint, false},
                 {ElementNone, body, false},      {ElementObject, &object, false}, {7, body, false}};
    for (const auto& c : cases)
    {
        std::unique_ptr<ItemEditView> view(createItemEditView(SelectedItem{&object, c.kind, c.item}));
        EXPECT_EQ(view != nullptr, c.view) << "kind " << c.kind;
    }
    // Counted after the lookups, so an entry left behind by a kind without an editor would be
    // noticed.
    EXPECT_EQ(itemEditViewFactories().size(), 3u);
}

TEST_F(PhysicsEditing, BodyRoundTripsItsAngleAndSpinInDegrees)
{
    // One radian per second is 180 / pi = 57.296 degrees per second, the number the view must
    // show.
    body->SetAngularVelocity(1.0f);
    std::unique_ptr<ItemEditView> made(createItemEditView(SelectedItem{nullptr, ElementBody, body}));
    auto* view = dynamic_cast<BodyEditView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->current().angle, 90.0f, 1e-3f);
    EXPECT_NEAR(view->current().angularVelocity, 57.296f, 1e-3f);
    EXPECT_FALSE(view->isChanged());

    // Only the angle is edited, yet save must leave the rest as it was: the spin goes from 57.296
    // degrees back to 1 radian per second, and the position stays at x = 1.
    view->current().angle = 45.0f;
    EXPECT_TRUE(view->isChanged());
    view->save();
    // The saved values become the new base of comparison, so the view counts as unchanged again.
    EXPECT_FALSE(view->isChanged());
    EXPECT_NEAR(body->GetAngle(), static_cast<float>(M_PI_4), 1e-5f);
    EXPECT_NEAR(body->GetAngularVelocity(), 1.0f, 1e-5f);
    EXPECT_NEAR(body->GetPosition().x, 1.0f, 1e-6f);

    // Static on save stops the body; refresh shows it and drops pending edits.
    body->SetLinearVelocity(b2Vec2(3.0f, 0.0f));
    // Loads the speed of 3 into the view first, so the zero read later can come only from the
    // change of type. Box2D clears the velocity of a body that turns static and ignores velocities
    // set on it afterwards.
    view->refresh();
    view->current().type = b2_staticBody;
    view->save();
    // Never saved, so the refresh must bring back 1, the Box2D default.
    view->current().gravityScale = 9.0f;
    view->refresh();
    EXPECT_EQ(view->current().type, static_cast<int>(b2_staticBody));
    EXPECT_EQ(view->current().linearVelocityX, 0.0f);
    EXPECT_EQ(view->current().gravityScale, 1.0f);
}

TEST_F(PhysicsEditing, FixtureFilterIsCutToSixteenBitsAndDensityChangesTheMass)
{
    std::unique_ptr<ItemEditView> made(createItemEditView(SelectedItem{nullptr, ElementFixture, fixture}));
    auto* view = dynamic_cast<FixtureEditView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->current().maskBits, 65535);
    const float mass = body->GetMass();
    // Both numbers are too large for the 16-bit fields of b2Filter and wrap by 65536: 70000
    // becomes 4464, and 40000, read as signed, becomes -25536.
    view->current().categoryBits = 70000;
    view->current().groupIndex = 40000;
    view->current().density = 2.0f;
    view->save();
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 4464);
    EXPECT_EQ(fixture->GetFilterData().groupIndex, -25536);
    // Changing a fixture's density in Box2D does not touch the body's mass until the mass data is
    // reset. The doubled mass therefore shows that save has it recomputed.
    EXPECT_NEAR(body->GetMass(), 2.0f * mass, 1e-5f);
    // Reading the fixture again gives the wrapped number, so the editor shows what the fixture
    // holds and not what was typed.
    EXPECT_EQ(readFixtureValues(fixture).groupIndex, -25536);
}

TEST_F(PhysicsEditing, DefinitionTextsShowDegreesAndSixteenBitFilters)
{
    const std::string bodyText = bodyDefinitionText(body);
    EXPECT_NE(bodyText.find("bd.angle = 90.000;"), std::string::npos) << bodyText;
    EXPECT_NE(bodyText.find("bd.angularVelocity = 0.000;"), std::string::npos);
    // The body type is written as a cast from its number; 2 is b2_dynamicBody.
    EXPECT_NE(bodyText.find("bd.type = b2BodyType(2);"), std::string::npos);
    EXPECT_EQ(bodyText.back(), ';') << "no line break after the last line";

    b2Filter filter;
    filter.groupIndex = -1;
    fixture->SetFilterData(filter);
    const std::string fixtureText = fixtureDefinitionText(fixture);
    EXPECT_NE(fixtureText.find("fd.filter.maskBits = uint16(65535);"), std::string::npos) << fixtureText;
    // The group index is signed, so -1 must keep its sign and not turn into 65535 like the mask.
    EXPECT_NE(fixtureText.find("fd.filter.groupIndex = int16(-1);"), std::string::npos);

    b2RevoluteJointDef revolute;
    revolute.Initialize(ground, body, body->GetPosition());
    // A search backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this declaration.
    EXPECT_EQ(jointDefinitionText(world.CreateJoint(&revolute)).rfind("b2RevoluteJointDef jd;", 0), 0u);
    b2MouseJointDef mouse;
    mouse.bodyA = ground;
    mouse.bodyB = body;
    mouse.target = body->GetPosition();
    // A mouse joint has no definition text; the answer is an empty string, not a partial one.
    EXPECT_TRUE(jointDefinitionText(world.CreateJoint(&mouse)).empty());
}

TEST_F(PhysicsEditing, EditOnAnOpenElementKeepsItsWindowAndClosingDropsIt)
{
    NamedObject object("crate", "Crate", 0, false);
    ObjectsTreeView tree;
    const SelectedItem selection{&object, ElementBody, body};
    tree.openEditView(selection);
    ASSERT_EQ(tree.getEditViews().size(), 1u);
    auto* view = dynamic_cast<BodyEditView*>(tree.getEditViews().begin()->second.get());
    ASSERT_NE(view, nullptr);
    view->current().linearDamping = 4.0f;
    tree.openEditView(selection);
    ASSERT_EQ(tree.getEditViews().size(), 1u);
    // The same pointer, not just an equal count, shows that the second call found the open view
    // instead of replacing it with a fresh one that would have lost the damping of 4.
    EXPECT_EQ(tree.getEditViews().begin()->second.get(), view);
    EXPECT_EQ(view->current().linearDamping, 4.0f) << "reopening keeps the edits";

    // Refused by its kind although the item pointer is valid, and no empty entry may be left among
    // the open views.
    tree.openEditView(SelectedItem{&object, ElementJoint, body});
    EXPECT_EQ(tree.getEditViews().size(), 1u) << "joints have no editor";

    EXPECT_EQ(ObjectsTreeView::createInfoView(SelectedItem{}), nullptr);
    EXPECT_NE(ObjectsTreeView::createInfoView(SelectedItem{&object, ElementFixture, fixture}), nullptr);
}

TEST(PlayerEditing, SaveDerivesTheJumpArcAndRefusesANonPositiveApexTime)
{
    b2World world(b2Vec2(0.0f, 0.0f));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&def);
    BodyMovementController movement(body);
    Player player;
    player.setMovementController(&movement);

    PlayerEditView view(readPlayerEditValues(&player));
    EXPECT_EQ(view.values().runSpeed, player.getSpeeds().run) << "the view opens on the player's own tables";
    // The view does not know the player; save goes through this callback. The lambda holds the
    // player by reference, so the player must outlive the view's use of it.
    view.setter = [&player](PlayerEditValues* values) { return applyPlayerEditValues(&player, *values); };
    view.values().runSpeed = 7.5f;
    view.values().pushingSpeed = 1.5f;
    view.values().maxJumpHeight = 2.0f;
    view.values().timeToJumpApex = 0.4f;
    view.values().minJumpHeight = 0.5f;
    // Set to 1 beforehand so that the reset done by saving can be seen.
    player.gravityPointJumpPending = 1;
    view.save();
    EXPECT_EQ(player.gravityPointJumpPending, 0) << "saving lets the fall timer count again";
    // The arc follows from height and apex time: gravity is -2 * 2.0 / 0.4² = -25, the full jump
    // speed 25 * 0.4 = 10, and the short jump speed the root of 2 * 25 * 0.5, which is 5.
    EXPECT_NEAR(movement.gravity, -25.0f, 1e-4f);
    EXPECT_NEAR(movement.jumpSpeedMax, 10.0f, 1e-4f);
    EXPECT_NEAR(movement.jumpSpeedMin, 5.0f, 1e-4f);
    EXPECT_EQ(player.getSpeeds().run, 7.5f);
    EXPECT_EQ(player.getSpeeds().pushing, 1.5f);
    EXPECT_EQ(player.getJumpParameters().maxJumpHeight, 2.0f);

    // Zero would divide by zero in the gravity formula. A negative time would vanish in the square
    // and give a plausible gravity, so it needs refusing as well.
    for (float apex : {0.0f, -1.0f})
    {
        PlayerEditValues bad = readPlayerEditValues(&player);
        bad.timeToJumpApex = apex;
        // A second changed value, so that a refusal coming after part of the values were written
        // would show in the jump height.
        bad.maxJumpHeight = 9.0f;
        EXPECT_FALSE(applyPlayerEditValues(&player, bad));
        EXPECT_NEAR(movement.gravity, -25.0f, 1e-4f) << "nothing written";
        EXPECT_EQ(movement.jumpHeightMax, 2.0f);
    }

    // The two heights stay ordered, whichever was typed.
    view.values().minJumpHeight = 3.0f;
    // The minimum of 3 passes the maximum of 2 and pulls it up to 3. Below, a maximum of 1 pulls
    // the minimum down in the same way, so the value just typed wins.
    view.minJumpHeightChanged();
    EXPECT_EQ(view.values().maxJumpHeight, 3.0f);
    view.values().maxJumpHeight = 1.0f;
    view.maxJumpHeightChanged();
    EXPECT_EQ(view.values().minJumpHeight, 1.0f);
    // The controller is a local of this test, so the player lets go of it before both are
    // destroyed.
    player.setMovementController(nullptr);
}

TEST(DraggableBoxEditing, SaveWritesBothSetsIntoTheBox)
{
    DraggableBox box;
    // For an object the concrete class decides: the box gets its own view, while the plain named
    // object in the registry test gets none.
    std::unique_ptr<ItemEditView> made(createItemEditView(SelectedItem{&box, ElementObject, &box}));
    auto* view = dynamic_cast<DraggableBoxEditView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->values().density, box.getFreeSet().density);
    // The two edits go to different sets: density to the free one, drag friction to the friction
    // of the drag one.
    view->values().density = 3.0f;
    view->values().dragFriction = 0.9f;
    view->save();
    EXPECT_EQ(box.getFreeSet().density, 3.0f);
    EXPECT_EQ(box.getDragSet().friction, 0.9f);
}

TEST(PhysicsParticlesEditing, SplashThrowsEveryPieceFreeAtThatPress)
{
    // The entity manager is one shared instance, so it is dropped before and after the test to
    // keep entities from leaking between tests.
    EntityManager::destroyInstance();
    auto emitter = std::make_unique<ParticleEmitterFixture>(4);
    PhysicsParticles* particles = emitter->particles;
    int thrown = 0;
    particles->emitCallback = [&thrown]() { ++thrown; };

    std::unique_ptr<ItemEditView> made(
        createItemEditView(SelectedItem{particles, ElementObject, particles}));
    auto* view = dynamic_cast<PhysicsParticlesEditView*>(made.get());
    ASSERT_NE(view, nullptr);
    // Half of the four pieces are thrown, and the callback counts one for each. That leaves two
    // for the first splash and none for the second.
    particles->emit(0.5f);
    EXPECT_EQ(thrown, 2);
    view->splash();
    EXPECT_EQ(thrown, 4) << "the two still free";
    view->splash();
    EXPECT_EQ(thrown, 4) << "none free at the second press";
    // The view goes first because it was made for the particles, then the emitter that holds them,
    // and the manager last.
    made.reset();
    emitter.reset();
    EntityManager::destroyInstance();
}

TEST(DustShaderEditing, TheViewOpensOnTheObjectsValuesAndSavesBlendFactorsByName)
{
    DustShaderObject dust;
    std::unique_ptr<ItemEditView> made(createItemEditView(SelectedItem{&dust, ElementObject, &dust}));
    auto* view = dynamic_cast<DustShaderObjectEditView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->selectedSource(), -1) << "no sprite, no blend to preselect";

    const std::vector<std::string>& names = view->blendNames();
    ASSERT_EQ(names.size(), blendFactorNames().size());
    // A missing name would give an index equal to the list's size, which the view ignores, so the
    // check of the source name below would fail.
    const int one = static_cast<int>(std::find(names.begin(), names.end(), "GL_ONE") - names.begin());
    view->selectSource(one);
    view->selectDestination(static_cast<int>(names.size())); // out of range: ignored
    EXPECT_EQ(view->values().blendSource, "GL_ONE");
    EXPECT_EQ(view->values().blendDestination, "");

    view->values().noise1Path = "textures/noise.png";
    view->values().layer2Speed = 0.25f;
    view->values().cloud2SpeedY = -0.5f;
    view->save();
    const DustShaderObjectEditValues saved = dust.getEditValues();
    EXPECT_EQ(saved.noise1Path, "textures/noise.png");
    EXPECT_EQ(saved.layer2Speed, 0.25f);
    EXPECT_EQ(saved.cloud2SpeedY, -0.5f);

    // Names the table does not know give GL_ZERO and are not added to it.
    const size_t known = blendFactorNames().size();
    EXPECT_EQ(blendFactorValue("GL_NONSENSE"), 0u);
    // Guards against a lookup that inserts the missing name, as the index operator of a map would.
    EXPECT_EQ(blendFactorNames().size(), known);
    EXPECT_EQ(blendFactorName(0x0303), "GL_ONE_MINUS_SRC_ALPHA");
    // The reverse lookup answers an unknown number with an empty string, not with GL_ZERO.
    EXPECT_EQ(blendFactorName(0x1234), "");
}
} // namespace editviewstest
