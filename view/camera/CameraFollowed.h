#pragma once

class b2Body;
class PlayerViewPoint;

/// What the level's camera follows (the player): its body, its facing and where it looks.
class CameraFollowed
{
public:
	enum class Look
	{
		Ahead,
		Down,
		Up,
	};

	virtual b2Body* getMainBody() = 0;
	/// 1 left, 2 right.
	virtual int getFacing() const = 0;
	virtual Look getCameraLook() const = 0;
	/// The view point it looks at (null: none).
	virtual PlayerViewPoint* getLookTarget() const = 0;

protected:
	~CameraFollowed() = default;
};
