#pragma once

#include "content/ResourceContent.h"

#include <memory>
#include <string>

class b2dJson;

/// A parsed scene file: the reader holding its document, until the level's content takes it over.
class WorldJsonContent final : public ResourceContent
{
public:
	explicit WorldJsonContent(const std::string& name);
	~WorldJsonContent() override;

	b2dJson* getReader() const { return _reader.get(); }
	/// Gives the reader up (the caller owns it from now on).
	b2dJson* releaseReader() { return _reader.release(); }
	const std::string& getName() const { return _name; }

private:
	std::unique_ptr<b2dJson> _reader;
	std::string _name;
};
