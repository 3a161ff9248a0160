#pragma once

#include "content/ResourceLoadManager.h"

#include <memory>
#include <string>

class WorldJsonContent;

/// Reads a level's scene file and parses it into a scene reader.
class WorldJsonContentParser final : public ResourceLoadManager
{
public:
	explicit WorldJsonContentParser(const std::string& fileName);
	~WorldJsonContentParser() override;

	int stepCount() override { return 1; }
	/// Step 0 parses; the answer is true even when the file did not parse (see isParsed).
	bool load(int step) override;
	ResourceContent* getResult() override;

	void parse();
	/// The same from the scene's text already in memory.
	void parseText(const std::string& text);
	WorldJsonContent* getContent() const { return _result.get(); }
	/// Whether the last parse gave a document.
	bool isParsed() const { return _parsed; }

private:
	std::string _fileName;
	std::unique_ptr<WorldJsonContent> _result;
	bool _parsed = false;
};
