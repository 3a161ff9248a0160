#pragma once

class b2Fixture;

/// Anything that keeps fixtures of bodies it does not own (what a walker touches, who passes a
/// platform): told when such a fixture is destroyed, whether or not an end event came first.
/// The concrete class starts listening at the end of its constructor and stops at the start
/// of its destructor: objects are made and freed on loading workers while the main thread may
/// destroy bodies, so it must never be told while only partly built.
class DestroyedFixtureListener
{
public:
	DestroyedFixtureListener() = default;
	virtual ~DestroyedFixtureListener();

	DestroyedFixtureListener(const DestroyedFixtureListener&) = delete;
	DestroyedFixtureListener& operator=(const DestroyedFixtureListener&) = delete;

	/// Drops every reference to the fixture; it is destroyed right after.
	virtual void onFixtureDestroyed(b2Fixture* fixture) = 0;

	/// Tells every live listener that a fixture is being destroyed (the world's destruction
	/// listener calls it).
	static void forgetFixtureEverywhere(b2Fixture* fixture);

protected:
	void startListening();
	/// Safe to call more than once.
	void stopListening();
};
