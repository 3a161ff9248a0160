/*
 * Draws one frame of the info window for a joint: it looks up the joint's record among the owner's
 * joints, prints the scene fields, then the live Box2D values from jointDefinitionText.
 */
#include "debug/inspector/JointInfoView.h"

#include "debug/inspector/InfoViewWidgets.h"
#include "debug/inspector/PhysicsDefinitionText.h"
#include "world/objects/WorldObject.h"
#include "world/properties/WorldObjectProperties.h"

#include <imgui.h>

void JointInfoView::draw()
{
    // Stays null when the owner lists no such joint; the lines below then show empty text and 0.
    // The joint itself must be valid, because jointDefinitionText dereferences it.
    const WorldObjectProperties* properties = nullptr;
    for (const WorldObject::JointInfo& entry : _owner->getJoints())
    {
        if (entry.first == _joint)
        {
            properties = entry.second;
            break;
        }
    }
    beginInfoWindow();
    infoLine("Name: %s", properties != nullptr ? properties->getName() : std::string());
    infoLine("BaseObjectID: %d", properties != nullptr ? properties->baseObjectId : 0);
    infoLine("BaseTypeName: %s", properties != nullptr ? properties->getBaseTypeName() : std::string());
    infoLine("ObjectID: %d", properties != nullptr ? properties->objectId : 0);
    infoLine("TypeName: %s", properties != nullptr ? properties->getTypeName() : std::string());
    customPropertiesPart(properties);
    ImGui::TextColored(ImVec4(1.0f, 1.0f, 0.0f, 1.0f), "Physics Properties:");
    infoTextBox("##source2", jointDefinitionText(_joint));
    ImGui::End();
}
