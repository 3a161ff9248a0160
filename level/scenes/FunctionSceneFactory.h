#pragma once

#include "level/scenes/AbstractSceneFactory.h"

#include <functional>
#include <string>

// The scene factory of entries whose builder is plugged in at run time (the main menu until its
// level exists, the developer level list): it calls its builder, or shows an empty scene.
class FunctionSceneFactory final : public AbstractSceneFactory
{
public:
	using Builder = std::function<engine::Scene*(ResourceContent* content, LevelInfo* levelInfo)>;

	/// name appears in the log line when the factory has to stand in for a missing builder.
	explicit FunctionSceneFactory(const std::string& name, Builder builder = Builder());

	/// Replaces the builder; an empty one brings back the empty scene.
	void setBuilder(Builder builder) { _builder = std::move(builder); }
	bool hasBuilder() const { return static_cast<bool>(_builder); }
	const std::string& getName() const { return _name; }

	/// A builder takes the content over. Without one the content has no owner and is deleted
	/// here; an empty scene stands in for a missing one, so the scene change still ends somewhere.
	engine::Scene* build(ResourceContent* content, LevelInfo* levelInfo) override;

private:
	std::string _name;
	Builder _builder;
};
