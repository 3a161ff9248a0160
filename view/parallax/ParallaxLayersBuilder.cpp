/*
 * Turns the JSON text in the world's "Layers" property into parallax layers in the scene. Each
 * read parses that text afresh and narrows the items by type, then a shared template creates,
 * configures, attaches and registers one layer per record. Text that can't be used ends as an
 * empty item list, so the creating loop has nothing to do and no error reaches the caller.
 */
#include "view/parallax/ParallaxLayersBuilder.h"

#include "content/format/b2dJsonItemProperties.h"
#include "content/WorldContent.h"
#include "level/world/BaseLevelWorld.h"
#include "view/parallax/ParallaxJson.h"
#include "view/parallax/PlatformerParallaxLayer.h"
#include "view/parallax/RadialParallaxLayer.h"

#include <json/reader.h>

#include <exception>
#include <memory>

namespace
{
/// The records of the items whose "Type" (default "Radial") is exactly type; of every item when
/// type is null.
template <typename Record>
std::vector<Record> recordsOfType(const std::vector<Json::Value>& items, const char* type)
{
	std::vector<Record> records;
	// The comparison is exact, so "radial" matches neither kind, while an item without "Type"
	// counts as "Radial". A null type short-circuits before the key is read.
	for (const Json::Value& item : items)
		if (!type || parallaxjson::readString(item, "Type", "Radial") == type)
			records.push_back(Record::fromJson(item));
	return records;
}

/// One layer per record, added to "ContentParent" at its render order and registered under its name.
template <typename ParallaxLayer, typename Record>
void addLayers(BaseLevelWorld* world, const std::vector<Record>& records)
{
	for (const Record& record : records)
	{
		ParallaxLayer* layer = ParallaxLayer::create();
		if (!layer)
			continue;
		// World and record go in before the layer joins the scene, so its first visit already has
		// a camera to follow and a section to clamp to.
		layer->setWorld(world);
		layer->setParameters(record);
		// Looked up for every record: a record may have taken the name over.
		engine::Node* contentParent = world->getLayer("ContentParent");
		if (!contentParent)
			return;
		contentParent->addChild(layer, record.renderOrder);
		world->registerLayer(record.name, layer, false, 0);
	}
}
} // namespace

std::vector<Json::Value> ParallaxLayersBuilder::readItems(WorldContent* content)
{
	std::vector<Json::Value> items;
	const b2dJsonItemProperties* properties = content ? content->getWorldProperties() : nullptr;
	if (!properties)
		return items;
	const std::string text = properties->getString("Layers", std::string());
	if (text.empty())
		return items;
	Json::Value root;
	// Malformed text makes parse return false, whereas nesting beyond the reader's stack limit
	// throws; both end in an empty list.
	try
	{
		Json::CharReaderBuilder builder;
		std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
		std::string errors;
		if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
			return items;
	}
	catch (const std::exception&)
	{
		return items;
	}
	// Looking up a key in an array, number or string throws, and this is outside the try block, so
	// the type is tested first.
	if (!root.isObject())
		return items;
	// When the key is missing, this lookup yields a null value, which the array test below turns
	// away.
	const Json::Value& layers = root["Layers"];
	if (!layers.isArray())
		return items;
	for (const Json::Value& item : layers)
		items.push_back(item);
	return items;
}

std::vector<RadialLayerParameters> ParallaxLayersBuilder::readRadialLayerParameters(WorldContent* content)
{
	return recordsOfType<RadialLayerParameters>(readItems(content), "Radial");
}

std::vector<PlatformerLayerParameters> ParallaxLayersBuilder::readPlatformerLayerParameters(WorldContent* content)
{
	return recordsOfType<PlatformerLayerParameters>(readItems(content), "Platformer");
}

std::vector<PlatformerLayerParameters> ParallaxLayersBuilder::readLayerParameters(WorldContent* content)
{
	return recordsOfType<PlatformerLayerParameters>(readItems(content), nullptr);
}

void ParallaxLayersBuilder::createPlanetParallaxLayers(BaseLevelWorld* world)
{
	if (!world)
		return;
	addLayers<RadialParallaxLayer>(world, readRadialLayerParameters(world->getWorldContent()));
	addLayers<PlatformerParallaxLayer>(world, readPlatformerLayerParameters(world->getWorldContent()));
}

void ParallaxLayersBuilder::createPlatformerParallaxLayers(BaseLevelWorld* world)
{
	if (!world)
		return;
	addLayers<PlatformerParallaxLayer>(world, readLayerParameters(world->getWorldContent()));
}
