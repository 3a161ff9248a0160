/*
 * Creates the reader and destroys it here, where b2dJson is complete.
 */
#include "content/WorldJsonContent.h"

#include "content/format/b2dJson.h"

WorldJsonContent::WorldJsonContent(const std::string& name)
	: _reader(std::make_unique<b2dJson>())
	, _name(name)
{
}

WorldJsonContent::~WorldJsonContent() = default;
