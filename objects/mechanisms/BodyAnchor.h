#pragma once

#include <string>

class BaseLevelWorld;
class b2Body;

namespace engine
{
class Node;
}

/// An empty node that follows a body's blended pose every frame, so an object whose
/// pictures hang elsewhere still has a main node where its body is.
class BodyAnchor final
{
public:
	BodyAnchor() = default;
	~BodyAnchor();
	BodyAnchor(const BodyAnchor&) = delete;
	BodyAnchor& operator=(const BodyAnchor&) = delete;

	/// Makes the node and its per-frame schedule under the key; a null body leaves the node still.
	void create(b2Body* body, const std::string& scheduleKey);
	/// Places the node at the body's blended position and angle.
	void sync();
	/// Hangs the node in the world's "MAIN_LAYER".
	void addToLayer(BaseLevelWorld* world);

	engine::Node* getNode() const { return _node; }

private:
	b2Body* _body = nullptr;
	engine::Node* _node = nullptr;
	std::string _key;
};
