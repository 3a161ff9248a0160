#pragma once

namespace engine
{
class Node;
}
class Effect;

/// Animates a visual effect every frame: the full-screen shader of a level, a light's flare.
class EffectHelper
{
public:
	virtual ~EffectHelper() = default;

	virtual void init() = 0;
	virtual void update(float dt) = 0;
	/// Disabled helpers are left out of a shader layer's chain and its updates.
	virtual bool isEnabled() const { return _enabled; }
	/// Place in a shader layer's chain, ascending.
	virtual int getOrder() const { return _order; }
	virtual void setEnabled(bool enabled) { _enabled = enabled; }
	virtual void setOrder(int order) { _order = order; }
	/// The node that receives the helper's own sprites (not owned).
	virtual void setLayer(engine::Node* layer) { _layer = layer; }
	virtual engine::Node* getLayer() const { return _layer; }
	/// The effect a shader layer draws its picture through; null for helpers without one.
	virtual Effect* getEffect() { return nullptr; }

protected:
	bool _enabled = true;
	int _order = 0;
	engine::Node* _layer = nullptr;
};
