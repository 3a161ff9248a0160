/*
 * Shows the scene flags and the physics definition of one fixture in the shared info window. Each
 * draw looks the fixture up again by pointer in the owner's list and prints what it finds, so
 * nothing is cached between frames; the window opened by beginInfoWindow is closed at the end.
 */
#include "debug/inspector/FixtureInfoView.h"

#include "debug/inspector/InfoViewWidgets.h"
#include "debug/inspector/PhysicsDefinitionText.h"
#include "world/objects/WorldObject.h"
#include "world/properties/FixtureProperties.h"

#include <imgui.h>

void FixtureInfoView::draw()
{
    // Null after the loop means no entry matched, and each line falls back to its default.
    const FixtureProperties* properties = nullptr;
    for (const WorldObject::FixtureInfo& entry : _owner->getFixtureInfos())
    {
        if (entry.first == _fixture)
        {
            properties = entry.second;
            break;
        }
    }
    // Takes a pointer to a bool member and gives 1 or 0 for the %d formats, with 0 when there are
    // no properties.
    const auto flag = [properties](bool FixtureProperties::*member) {
        return properties != nullptr && properties->*member ? 1 : 0;
    };
    beginInfoWindow();
    infoLine("Name: %s", properties != nullptr ? properties->getName() : std::string());
    infoLine("BaseObjectID: %d", properties != nullptr ? properties->baseObjectId : 0);
    infoLine("BaseTypeName: %s", properties != nullptr ? properties->getBaseTypeName() : std::string());
    infoLine("IsWall: %d", flag(&FixtureProperties::isWall));
    infoLine("IsGround: %d", flag(&FixtureProperties::isGround));
    infoLine("IsOneSidePlatform: %d", flag(&FixtureProperties::isOneSidePlatform));
    // The fallback here is the word NONE, not an empty string.
    infoLine("SurfaceType: %s", properties != nullptr ? properties->getGroundSurfaceType() : std::string("NONE"));
    infoLine("IsApplicableFixture: %d", flag(&FixtureProperties::isApplicable));
    infoLine("IsDamage: %d", flag(&FixtureProperties::damageFixture));
    infoLine("IsDamageable: %d", flag(&FixtureProperties::damageable));
    infoLine("ObjectID: %d", properties != nullptr ? properties->objectId : 0);
    infoLine("TypeName: %s", properties != nullptr ? properties->getTypeName() : std::string());
    customPropertiesPart(properties);
    ImGui::TextColored(ImVec4(1.0f, 1.0f, 0.0f, 1.0f), "Physics Properties:");
    infoTextBox("##source2", fixtureDefinitionText(_fixture));
    ImGui::End();
}
