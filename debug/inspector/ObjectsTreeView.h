#pragma once

#include "debug/editor/SelectedItem.h"
#include "debug/inspector/ObjectsView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class ItemEditView;
class WorldContent;

// The "Objects Window" of the physics inspector: the picked object as a tree of its bodies,
// fixtures and joints with one selection, the info window of the selection, the edit windows
// opened from the tree's context menus, and the list of every object of the level.
class ObjectsTreeView final : public ObjectsView
{
public:
    ObjectsTreeView();
    ~ObjectsTreeView() override;

    void draw() override;

    /// The level whose objects the window lists (null: none).
    void setLevelContent(WorldContent* content) { _content = content; }
    /// Called when an object is chosen from the level list.
    void setOnPickObject(std::function<void(WorldObject*)> onPick) { _onPick = std::move(onPick); }

    /// Opens the edit window of the selection, or leaves an open one as it is.
    void openEditView(const SelectedItem& selection);
    /// The info window of a selection (caller owns), or null for nothing selected.
    static std::unique_ptr<ImguiView> createInfoView(const SelectedItem& selection);
    void select(WorldObject* owner, int kind, void* item);

    const SelectedItem& getSelection() const { return _selection; }
    const std::map<void*, std::unique_ptr<ItemEditView>>& getEditViews() const { return _editViews; }
    /// "Type(id) name" of every object of the level, in content order.
    std::vector<std::string> levelObjectLabels() const;

    /// Draws the open edit windows and drops those closed in this frame.
    void drawEditViews();

private:
    void drawObjectsWindow();
    void drawObjectNode(WorldObject* object);
    void drawBodiesNode(WorldObject* object);
    void drawFixturesNode(WorldObject* object);
    void drawJointsNode(WorldObject* object);
    void drawElementItem(WorldObject* object, int kind, void* element, int number, const std::string& typeName,
                         int objectId, const char* menuPrefix);
    void drawContextMenu(WorldObject* object, int kind, void* element, const char* prefix);
    void drawLevelObjects();

    SelectedItem _selection;
    bool _open = true;
    std::map<void*, std::unique_ptr<ItemEditView>> _editViews;
    WorldContent* _content = nullptr;
    std::function<void(WorldObject*)> _onPick;
    size_t _loggedObjectCount = 0;
};
