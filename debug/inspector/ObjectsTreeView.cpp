/*
 * Draws the inspector's object tree, the info window of the selected element and the open edit
 * windows. A single selection (owner, kind, item) drives it all: clicks and context menus in the
 * tree set it, and createInfoView turns it into a fresh info view each frame. Edit windows live
 * longer, in a map keyed by the edited element. The level list reports a click through a callback
 * and leaves the tree's contents to the caller, which fills the object set before draw.
 */
#include "debug/inspector/ObjectsTreeView.h"

#include "app/services/Logger.h"
#include "content/WorldContent.h"
#include "debug/editor/ItemEditView.h"
#include "debug/editor/ItemEditViewRegistry.h"
#include "debug/inspector/BodyInfoView.h"
#include "debug/inspector/FixtureInfoView.h"
#include "debug/inspector/JointInfoView.h"
#include "debug/inspector/ObjectInfoView.h"
#include "world/objects/WorldObject.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/FixtureProperties.h"
#include "world/properties/WorldObjectProperties.h"

#include <imgui.h>

#include <cstdint>

namespace
{
// Joins type name and base id: type "Crate" with base id 12 gives "Crate(12)". An object without
// main properties gets id 0.
std::string objectLabel(WorldObject* object)
{
    const WorldObjectProperties* properties = object->getMainProperties();
    const int id = properties != nullptr ? properties->baseObjectId : 0;
    return object->getBaseTypeName() + "(" + std::to_string(id) + ")";
}

// Linear search by address through (element, record) pairs. Null means the element has no record,
// and callers then show an empty type name and id 0.
template <typename Pairs>
const WorldObjectProperties* recordOf(const Pairs& pairs, const void* element)
{
    for (const auto& entry : pairs)
        if (entry.first == element)
            return entry.second;
    return nullptr;
}
} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// ItemEditView, and destroying the map's unique_ptrs needs the full type.
ObjectsTreeView::ObjectsTreeView() = default;

ObjectsTreeView::~ObjectsTreeView()
{
    // The map owns its edit windows, so this deletes them; _objects holds plain pointers, and the
    // world objects themselves are left alone.
    _editViews.clear();
    _objects.clear();
}

// Stores the pointers without checking them. The item must be passed as the exact pointer type of
// its kind, since createInfoView casts it back from void*; an object therefore goes in as
// WorldObject*, not as a derived pointer.
void ObjectsTreeView::select(WorldObject* owner, int kind, void* item)
{
    _selection.owner = owner;
    _selection.kind = kind;
    _selection.item = item;
}

// The tree comes first because it may change or clear the selection; the info window then shows
// this frame's choice. The info view is temporary and is destroyed once it has drawn.
void ObjectsTreeView::draw()
{
    drawObjectsWindow();
    if (std::unique_ptr<ImguiView> info = createInfoView(_selection))
        info->draw();
    drawEditViews();
}

std::unique_ptr<ImguiView> ObjectsTreeView::createInfoView(const SelectedItem& selection)
{
    // An owner without an item is a normal state: it marks an object whose header is collapsed.
    if (selection.owner == nullptr || selection.item == nullptr)
        return nullptr;
    switch (selection.kind)
    {
    case ElementObject:
        return std::make_unique<ObjectInfoView>(static_cast<WorldObject*>(selection.item));
    case ElementBody:
        return std::make_unique<BodyInfoView>(selection.owner, static_cast<b2Body*>(selection.item));
    case ElementFixture:
        return std::make_unique<FixtureInfoView>(selection.owner, static_cast<b2Fixture*>(selection.item));
    case ElementJoint:
        return std::make_unique<JointInfoView>(selection.owner, static_cast<b2Joint*>(selection.item));
    default:
        return nullptr;
    }
}

void ObjectsTreeView::drawObjectsWindow()
{
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(220.0f, 100.0f), ImGuiCond_FirstUseEver);
    ImGui::Begin("Objects Window", &_open);
    ImGui::Spacing();
    ImGui::TextColored(ImVec4(1.0f, 1.0f, 0.0f, 1.0f), "Mouse physics position: (%.3f, %.3f)", _mousePhysicsX,
                       _mousePhysicsY);
    ImGui::Text("Here will be a lot of objects");
    ImGui::Separator();
    // With nothing to show, the selection is dropped so that no info window is built from an
    // element of an object that has left the set.
    if (_objects.empty())
        select(nullptr, ElementNone, nullptr);
    for (WorldObject* object : _objects)
    {
        const std::string label = objectLabel(object);
        if (ImGui::CollapsingHeader(label.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
        {
            // Selects the object itself when nothing is selected yet or when the selection belongs
            // to another object, so a newly picked object shows its info at once. A selected body,
            // fixture or joint of this object is kept.
            if (_selection.item == nullptr || _selection.owner != object)
                select(object, ElementObject, object);
            // Scopes the ids of the fixed labels inside, such as "Object", to this object. Each
            // PushID needs its PopID.
            ImGui::PushID(object);
            drawObjectNode(object);
            ImGui::PopID();
        }
        else if (_selection.owner == object)
        {
            // Collapsing the header closes the info window but keeps the owner; opening it again
            // finds a null item and selects the object anew.
            select(object, ElementNone, nullptr);
        }
    }
    drawLevelObjects();
    ImGui::End();
}

void ObjectsTreeView::drawObjectNode(WorldObject* object)
{
    ImGui::Separator();
    if (ImGui::Selectable("Object", _selection.item == object))
        select(object, ElementObject, object);
    // Must directly follow the Selectable, because the popup attaches to the last item drawn.
    drawContextMenu(object, ElementObject, object, "Object context menu");
    drawBodiesNode(object);
    drawFixturesNode(object);
    drawJointsNode(object);
}

void ObjectsTreeView::drawBodiesNode(WorldObject* object)
{
    ImGui::Separator();
    const std::map<b2Body*, BodyProperties*> bodies = object->getBodyPropertiesMap();
    const std::string label = "Bodies(" + std::to_string(bodies.size()) + ")";
    // The label is also the node's id. When the count changes, "Bodies(2)" becoming "Bodies(3)",
    // ImGui sees a new node, which starts closed. A closed node returns here, since TreePop may
    // follow only an open one.
    if (!ImGui::TreeNode(label.c_str(), "%s", label.c_str()))
        return;
    const std::vector<WorldObject::BodyInfo> pairs = object->getBodies();
    int number = 1;
    // The map is ordered by address, so the running numbers are not creation order and may shift
    // when a body is added or removed.
    for (const auto& entry : bodies)
    {
        const WorldObjectProperties* record = recordOf(pairs, entry.first);
        drawElementItem(object, ElementBody, entry.first, number++, record ? record->getTypeName() : std::string(),
                        record ? record->objectId : 0, "Body context menu");
    }
    ImGui::TreePop();
}

void ObjectsTreeView::drawFixturesNode(WorldObject* object)
{
    const std::map<b2Fixture*, FixtureProperties*> fixtures = object->getFixtureMap();
    const std::string label = "Fixtures(" + std::to_string(fixtures.size()) + ")";
    if (!ImGui::TreeNode(label.c_str(), "%s", label.c_str()))
        return;
    int number = 1;
    for (const auto& entry : fixtures)
    {
        const WorldObjectProperties* record = recordOf(object->getFixtureInfos(), entry.first);
        drawElementItem(object, ElementFixture, entry.first, number++,
                        record ? record->getTypeName() : std::string(), record ? record->objectId : 0,
                        "Fixture context menu");
    }
    ImGui::TreePop();
}

void ObjectsTreeView::drawJointsNode(WorldObject* object)
{
    const std::map<b2Joint*, WorldObjectProperties*> joints = object->getJointMap();
    const std::string label = "Joints(" + std::to_string(joints.size()) + ")";
    if (!ImGui::TreeNode(label.c_str(), "%s", label.c_str()))
        return;
    const std::vector<WorldObject::JointInfo> pairs = object->getJoints();
    int number = 1;
    for (const auto& entry : joints)
    {
        const WorldObjectProperties* record = recordOf(pairs, entry.first);
        drawElementItem(object, ElementJoint, entry.first, number++, record ? record->getTypeName() : std::string(),
                        record ? record->objectId : 0, "Joint context menu");
    }
    ImGui::TreePop();
}

void ObjectsTreeView::drawElementItem(WorldObject* object, int kind, void* element, int number,
                                      const std::string& typeName, int objectId, const char* menuPrefix)
{
    // The second element of type "Wheel" with object id 7 reads "2.Wheel(7)".
    const std::string label = std::to_string(number) + "." + typeName + "(" + std::to_string(objectId) + ")";
    // The address serves as id, so the item keeps its identity in ImGui even when its number or
    // label changes.
    ImGui::PushID(element);
    if (ImGui::Selectable(label.c_str(), _selection.item == element))
        select(object, kind, element);
    drawContextMenu(object, kind, element, menuPrefix);
    ImGui::PopID();
}

void ObjectsTreeView::drawContextMenu(WorldObject* object, int kind, void* element, const char* prefix)
{
    // The address makes the popup id distinct for each element, so one menu opens, not those of
    // its neighbours.
    const std::string id = prefix + std::to_string(reinterpret_cast<std::uintptr_t>(element));
    if (!ImGui::BeginPopupContextItem(id.c_str(), ImGuiPopupFlags_MouseButtonRight))
        return;
    // Runs in each frame the menu is open, so _selection is the clicked element when Edit hands it
    // to openEditView.
    select(object, kind, element);
    if (ImGui::Button("Edit"))
    {
        ImGui::CloseCurrentPopup();
        openEditView(_selection);
    }
    ImGui::EndPopup();
}

void ObjectsTreeView::openEditView(const SelectedItem& selection)
{
    // One edit window per element: a second Edit on the same item reopens the existing view
    // instead of creating another.
    auto found = _editViews.find(selection.item);
    if (found != _editViews.end())
    {
        found->second->reopen();
        return;
    }
    // The map takes ownership of the new view; a null result adds no entry.
    if (ItemEditView* view = createItemEditView(selection))
        _editViews[selection.item] = std::unique_ptr<ItemEditView>(view);
}

void ObjectsTreeView::drawEditViews()
{
    // Works on a copy of the keys because views are erased during the loop, and looks each key up
    // again in case its entry has gone by then.
    std::vector<void*> keys;
    for (const auto& entry : _editViews)
        keys.push_back(entry.first);
    for (void* key : keys)
    {
        auto found = _editViews.find(key);
        if (found == _editViews.end())
            continue;
        found->second->draw();
        if (found->second->isClosed())
            _editViews.erase(found);
    }
}

std::vector<std::string> ObjectsTreeView::levelObjectLabels() const
{
    std::vector<std::string> labels;
    if (_content == nullptr)
        return labels;
    for (WorldObject* object : _content->getObjects())
        if (object != nullptr)
            labels.push_back(objectLabel(object) + " " + object->getName());
    return labels;
}

void ObjectsTreeView::drawLevelObjects()
{
    if (_content == nullptr)
        return;
    const std::vector<WorldObject*>& objects = _content->getObjects();
    // Compares counts only, starting from 0, so an empty level logs nothing. The count includes
    // null entries, which the labels leave out.
    if (objects.size() != _loggedObjectCount)
    {
        // Once per change, so the developer (and the end-to-end check) sees what the level holds.
        _loggedObjectCount = objects.size();
        std::string text;
        for (const std::string& label : levelObjectLabels())
            text += (text.empty() ? "" : ", ") + label;
        Logger::getInstance()->log("Objects Window - " + std::to_string(objects.size()) + " level objects: " + text);
    }
    ImGui::Separator();
    const std::string header = "Level Objects(" + std::to_string(objects.size()) + ")";
    if (!ImGui::CollapsingHeader(header.c_str()))
        return;
    for (WorldObject* object : objects)
    {
        if (object == nullptr)
            continue;
        ImGui::PushID(object);
        const std::string label = objectLabel(object) + " " + object->getName();
        // The Selectable is evaluated first, so the row is drawn even without a callback. Rows of
        // objects now in the tree are highlighted.
        if (ImGui::Selectable(label.c_str(), _objects.count(object) != 0) && _onPick)
            _onPick(object);
        ImGui::PopID();
    }
}
