/*
 * Runs the objects tree panel and the sound place editor through real ImGui frames and checks the
 * result by asking the tree and ImGui's own window list. A frame here is beginFrame, then one
 * draw, then ImGui::Render, in that order. The first test builds a level whose crate owns a Box2D
 * body and fixture and takes the tree from no selection, through each kind of item, to an open
 * edit window. The second draws the editor with an empty and a filled list of sound names.
 */
#include "level/LevelLogicTestSupport.h"

#include "debug/editor/soundplaces/RadialSoundPlaceEditView.h"
#include "debug/editor/soundplaces/RadialSoundPlaceValues.h"
#include "debug/editor/SelectedItem.h"
#include "debug/imgui/CCIMGUI.h"
#include "debug/inspector/ObjectsTreeView.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

using namespace leveltest;

namespace
{
// NewFrame asserts if the previous frame was not ended, so each call needs an ImGui::Render before
// the next one.
void beginFrame()
{
    // The result is dropped; the call comes first because GetIO needs a current ImGui context.
    CCIMGUI::getInstance();
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    // Asking for the pixels builds the font atlas, which NewFrame needs when no render backend
    // does it. The pixels and sizes themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.DisplaySize = ImVec2(800.0f, 600.0f);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
}
} // namespace

TEST(ObjectsWindow, ListsTheLevelAndShowsTheInfoOfEachSelectedKind)
{
    TestLevel level;
    b2World* physics = level.content->getPhysicsWorld();
    auto* crate = level.add(new NamedObject("crate", "Crate", 4, false));
    level.add(new NamedObject("lamp", "Lamp", 1, false));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = physics->CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(0.5f, 0.5f);
    b2Fixture* fixture = body->CreateFixture(&shape, 1.0f);
    crate->addBody(body, new BodyProperties("crate", "Crate", "MainBody", "{\"a\":1}", 3, 4, true, false,
                                            "MAIN_LAYER", "", "", ""));
    crate->addFixture(fixture, new FixtureProperties("crate", "Crate", "Box", "", 5, 4, true, false, false, false,
                                                     false, false, false, false, false, "GRASS"));

    ObjectsTreeView tree;
    tree.setLevelContent(level.content);
    const std::vector<std::string> labels = tree.levelObjectLabels();
    ASSERT_EQ(labels.size(), 2u);
    // A label is the object's second argument, its number in brackets, then its first: ("crate",
    // "Crate", 4) gives "Crate(4) crate".
    EXPECT_EQ(labels[0], "Crate(4) crate");
    EXPECT_EQ(labels[1], "Lamp(1) lamp");

    // Nothing picked: the selection is cleared and no info window shows.
    beginFrame();
    tree.draw();
    ImGui::Render();
    EXPECT_EQ(tree.getSelection().kind, ElementNone);

    // A picked object takes the selection through its open header; each kind draws its info.
    tree.addObject(crate);
    // The crate is the owner in all three rows; only the kind and the item change.
    const SelectedItem selections[] = {{crate, ElementObject, crate},
                                       {crate, ElementBody, body},
                                       {crate, ElementFixture, fixture}};
    for (const SelectedItem& selection : selections)
    {
        beginFrame();
        tree.select(selection.owner, selection.kind, selection.item);
        tree.draw();
        ImGui::Render();
        EXPECT_EQ(tree.getSelection().kind, selection.kind);
        // FindWindowByName comes from imgui_internal.h and gives null for a name that no Begin has
        // used in this context.
        EXPECT_NE(ImGui::FindWindowByName("Object Info"), nullptr);
    }

    // An open edit window is drawn each frame and goes after its close box.
    tree.openEditView(SelectedItem{crate, ElementBody, body});
    beginFrame();
    tree.draw();
    ImGui::Render();
    EXPECT_NE(ImGui::FindWindowByName("Body Properties"), nullptr);
    EXPECT_EQ(tree.getEditViews().size(), 1u);
}

TEST(ObjectsWindow, SoundPlaceEditorDrawsWithAndWithoutSounds)
{
    for (const std::vector<std::string>& names : {std::vector<std::string>{}, std::vector<std::string>{"OWL"}})
    {
        RadialSoundPlaceEditView view(std::make_unique<RadialSoundPlaceValues>(), names);
        // With the empty list there is no name to offer for the new sound, and the drawing must
        // cope with that.
        view.addSound();
        beginFrame();
        view.draw();
        ImGui::Render();
        EXPECT_NE(ImGui::FindWindowByName("Radial Sound Place Editor"), nullptr);
        EXPECT_FALSE(view.isClosed());
    }
}
