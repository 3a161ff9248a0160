/*
 * Reads a scene file's text and parses it into a fresh WorldJsonContent, which the parser owns.
 * Step 0 of load runs parse, and parse hands the text to parseText, so both ways in share one
 * path.
 */
#include "content/WorldJsonContentParser.h"

#include "app/services/Logger.h"
#include "content/format/b2dJson.h"
#include "content/WorldJsonContent.h"
#include "engine/files/FileUtils.h"

WorldJsonContentParser::WorldJsonContentParser(const std::string& fileName)
	: _fileName(fileName)
{
	_name = "WorldJsonContentParser";
}

WorldJsonContentParser::~WorldJsonContentParser() = default;

bool WorldJsonContentParser::load(int step)
{
	if (step == 0)
		parse();
	return true;
}

ResourceContent* WorldJsonContentParser::getResult()
{
	return _result.get();
}

void WorldJsonContentParser::parse()
{
	parseText(engine::FileUtils::getInstance()->getStringFromFile(_fileName));
}

void WorldJsonContentParser::parseText(const std::string& text)
{
	Logger::getInstance()->log("Start parse");
	_result = std::make_unique<WorldJsonContent>(_fileName);
	// Stays in the log line when parseDocument leaves the message untouched.
	std::string message = "No error";
	_parsed = _result->getReader()->parseDocument(message, text);
	Logger::getInstance()->log("Finish parse - " + message);
}
