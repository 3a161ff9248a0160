#pragma once

#include "SceneWriter.h"

#include <map>
#include <string>
#include <vector>

class SkeletonExtent;

/// Places a planet level's objects on a SceneWriter, giving each object type its own running
/// ids as the level editor does.
class PlanetLevelBuilder final
{
public:
	explicit PlanetLevelBuilder(SceneWriter& scene) : _scene(scene) {}
	PlanetLevelBuilder(const PlanetLevelBuilder&) = delete;
	PlanetLevelBuilder& operator=(const PlanetLevelBuilder&) = delete;

	int next(const std::string& type) { return _ids[type]++; }

	/// A static object on the surface with one box (a blocking or a sensor one).
	int thing(const std::string& name, const std::string& type, float polar, float halfWidth, float halfHeight,
	          bool sensor, const std::string& custom = std::string(), const std::string& fixtureType = std::string());
	/// A checkpoint standing at polar on the planet, or on the flat top of a ledge or wall that many
	/// metres up (checkPointOn). Returns its body.
	int checkPoint(const std::string& name, float polar, float ledge = 0.0f, float ledgeHalfWidth = 0.0f,
	               float plateHalfWidth = kCheckPointPlateHalfWidth);
	/// The parts of a checkpoint whose body stands kCheckPointHalfHeight over its ground: the post, a
	/// sensor that carries the picture, and the plate the hero reaches it by. The physics tells a
	/// touching contact only between solid fixtures, so the plate is solid: sunk level with the ground (along
	/// its curve when groundRadius > 0, flat otherwise) so that a hero standing or walking there is
	/// within the contact skin of it without being lifted, its ends sloping into the ground so that
	/// nothing catches on them, and meeting the player alone. On a ledge of ledgeHalfWidth (> 0),
	/// centred under it, the plate covers the ledge's whole top, ending where the ledge ends.
	/// Elsewhere its top reaches plateHalfWidth either side of the post, its ends sloping 0.3 m further.
	void checkPointOn(int body, float groundRadius, float ledgeHalfWidth = 0.0f,
	                  float plateHalfWidth = kCheckPointPlateHalfWidth);
	/// How high a checkpoint's post stands, lamp and all.
	static constexpr float kCheckPointPostHeight = 1.4f;
	/// How high a candle stands.
	static constexpr float kCandleHeight = 0.8f;
	/// How far a checkpoint's body stands over the ground it stands on.
	static constexpr float kCheckPointHalfHeight = 0.6f;
	/// How far a checkpoint's plate reaches either side of its post. A running hero skims the ground
	/// between the landings of his strides, within the contact skin only as he lands: this far, a
	/// landing falls on the plate before he is past, as the post's own width would have him.
	static constexpr float kCheckPointPlateHalfWidth = 0.55f;
	/// A zone the player walks through.
	int zone(const std::string& name, const std::string& type, float polar, const std::string& custom = std::string());
	/// A dialog zone: plays its dialog once, stopping the player while it shows.
	int dialogZone(const std::string& name, float polar, const std::string& dialog);
	/// A skeleton on the object's body, scaled to height metres. Standing ones have the lowest
	/// edge they show at rest on the ground; the others (items) are centred on their body, raised
	/// by above metres.
	void skeleton(int body, const std::string& file, const std::string& name, float height, float order,
	              const std::string& start, const std::string& typeName = std::string(), bool standing = true,
	              float above = 0.0f);
	/// The catcher's picture on the body of a catcher whose centre stands half a metre up, set on
	/// a stone plinth.
	void catcherOnPlinth(int catcher);
	/// A standing skeleton whose foot is foot metres up the body's frame (on a ledge, not the planet).
	void skeletonOn(int body, const std::string& file, const std::string& name, float height, float order,
	                const std::string& start, float foot);
	void image(int body, const std::string& file, float height, float order, const std::string& name);
	/// What a prop stands on or hangs from, drawn behind it as a picture only (no body, nothing
	/// collides with it): copies pieceHeight metres high stacked along the body's up axis at x
	/// across it, in the body's frame. A post, pillar or heap from top down into the ground; a
	/// chain, rope or thread from bottom up out of the view, travel metres further for what comes
	/// down that far. The scene check of props finds them by "Support" in their names.
	void supportDown(int body, const std::string& file, float pieceHeight, float x, float top, float order,
	                 const std::string& name);
	void supportUp(int body, const std::string& file, float pieceHeight, float x, float bottom, float order,
	               const std::string& name, float travel = 0.0f);
	/// Where the ground lies along the body's up axis at x across it, in the body's frame.
	float groundUnder(int body, float x) const;
	/// How high over the ground a hanging support reaches: over the top of any view of the way.
	static constexpr float kOutOfView = 11.0f;
	/// How deep a support goes into the ground under what it holds up.
	static constexpr float kSupportSunk = 0.15f;
	/// Copies of a picture pictureWidth metres wide laid side by side along the body, as few as
	/// cover its length, the outer ones ending where the body ends: a ledge or slab longer than
	/// its picture is drawn where the hero meets it. The middle copy takes the name, the others
	/// the name and their place.
	void imageAlong(int body, const std::string& file, float height, float pictureWidth, float halfLength, float order,
	                const std::string& name, const b2Vec2& centre = b2Vec2(0.0f, 0.0f));
	/// The same stacked upright: copies pictureHeight metres high, one over the other, as few as
	/// cover halfHeight either side of the centre (a wall or gate taller than its picture).
	void imageUp(int body, const std::string& file, float pictureHeight, float halfHeight, float order,
	             const std::string& name, const b2Vec2& centre = b2Vec2(0.0f, 0.0f));
	/// Where the generated skeletons are: sizes come from their drawings. Set from the scene's
	/// path (<root>/level_data/<file>).
	void setSkeletonRootFromScene(const std::string& scenePath);
	/// A sensor on the body of an object standing at bodyPolar, lifted bodyLift, that the player's
	/// Action reaches while standing at polar (an object acted on at its door, not its middle).
	void actionSpot(int body, float bodyPolar, float bodyLift, float polar, float halfWidth, float halfHeight);
	/// A particle emitter on the body, lifted over its centre, waiting for its object to start it.
	void particles(int body, const std::string& file, float height, float lift, const std::string& name);
	/// The six emitters a lighthouse restarts by name, all waiting for it: at its foot, foot
	/// metres over its body's centre, the cloud of its rise ("Dust"), the haze round it while it
	/// rises ("DustIdle") and the dust rolling off to either side ("DustLeft", "DustRight"); at
	/// its lamp, lamp metres over the centre, the glow the hero goes into ("Aura") and the light
	/// that pours out once it has flashed ("Light").
	void lighthouseEffects(int tower, float foot, float lamp);
	/// Where the lamp of the lighthouse drawn 6.4 m high stands over the middle of its drawing.
	static constexpr float kLighthouseLamp = 1.6f;
	/// The player's effects, each an emitter his states and the level's script move to him and fire,
	/// waiting where he starts (after SceneWriter::player): his blood ("PlayerBlood", a spray and
	/// eight drops that fly off as pieces and land; each piece thrown counts in the statistics), the
	/// pieces he is torn into ("PlayerParts": scraps of his hood and tunic and a hand), the cry of his fall ("PlayerScreamFall") and the
	/// knife's strong and weak blows and scratches on the ground ("PlayerKnifeGroundHit",
	/// "PlayerKnifeWeakGroundHit", "PlayerKnifeWeakGroundScratchLeft", "...Right"). The level code
	/// asks for all of them in every level, whichever weapon the hero carries there.
	void playerEffects();
	/// A pooled piece of the emitter at index emitter (a "PhysicsParticle" part, offset in its
	/// frame): a small solid box, halfWidth by halfHeight, that meets the ground alone, out of the
	/// world until the emitter throws it, drawn with the picture, height metres high at the render
	/// order. Returns its body.
	int thrownPiece(int emitter, const b2Vec2& offset, float halfWidth, float halfHeight, const std::string& file,
	                float height, float order, const std::string& name);
	/// A body that once let go falls to the ground and lies there, through everything else (the
	/// hero, creatures, what stands over the ground): the thrown pieces' categories on its fixture.
	static void groundedPiece(b2Fixture* fixture);
	/// The larva boss's twelve effects, one of each per side on the part of that side it rises
	/// from (parts by name, e.g. "LarvaHeadLeft"); an effect without a part rides on main.
	void larvaEffects(int main, const std::map<std::string, int>& parts);
	/// Where the player comes out of the light ("PlayerAppearing") and goes into it
	/// ("PlayerDisappearing"), with the bursts the light states play there; lift is the body's
	/// centre over the planet (on a ledge, over the ledge).
	int lightArrival(float polar, float lift = kLightMarkLift);
	int lightDeparture(float polar, float lift = kLightMarkLift);
	/// A static stone block standing on the ground, its top the given height up: walls, plateaus
	/// and cliffs the hero walks on or is stopped by.
	int block(const std::string& name, float polar, float halfWidth, float top);
	/// A floor button: a plate on a short rail over its frame, resting raised, so the button reads
	/// released from its first step (a continue brings it back released, not pushed). Returns the
	/// plate.
	int floorButton(const std::string& name, float polar, float halfWidth, const std::string& imageName);
	/// A sunken floor button: a plate on a short rail whose sloped ends rest on the ground, so the
	/// hero walks up onto it, and which sinks into the ground under him (the planet needs its own
	/// category, SceneWriter::planetOwnCategory). Returns the plate.
	int sunkenButton(const std::string& name, float polar);
	/// Puts a button's plate at the top of its rail, where its motor holds it at rest: a rail
	/// reads its travel from where the plate stood when the rail was made, and a plate made at
	/// the bottom would read pushed at first and then report a release no one made.
	void raiseButtonPlate(int frame, int plate, float travel);
	/// The light the hero raises with the light key ("PlayerLightAura"), waiting at polar until
	/// the first flash: it mends the repairable things its wave reaches.
	int lightAura(float polar);
	/// The seven emitters an armoured monster named monster looks up by name (its hits, its aura's
	/// blow, the parts it sheds, the scratches and bursts of its ground hits), at polar.
	void armorMonsterEmitters(const std::string& monster, float polar);
	/// The Other's sword ("SwordBody"), a kinematic blade his swings move, on his body at offset:
	/// it hurts what it strikes.
	int otherSword(int other, const b2Vec2& offset);
	/// A spider at lift over the ground (a ledge's height for one asleep up there), its jaws welded
	/// on its back in their own collision group. Its skeleton is drawn as
	/// standing on the way, so the picture sits on it up there and once it has come down.
	int spider(const std::string& name, float polar, float lift, const std::string& custom);
	/// One of a spider's route markers: a box on the ground at polar that the spider walks into.
	void spiderMarker(int spider, const std::string& typeName, const std::string& name, int objectId, float polar,
	                  const std::string& custom = std::string());
	/// A physics-particles emitter a creature or script finds by its name: a small sensor lift
	/// metres over the ground.
	int emitter(const std::string& name, float polar, float lift = 0.2f);
	/// A fast headless standing on the ground, its custom properties given, with a long blade in
	/// its hand and the three emitters it finds by its name, lifted emitterLift over the ground.
	int fastHeadless(const std::string& name, float polar, const std::string& custom, float emitterLift);
	/// The planet's parallax layers: its sky ("SkyBody") moved into a layer of its own behind
	/// everything, far silhouettes rising behind the horizon that lag behind the hero's travel
	/// round the planet, and near growth over the rim that runs ahead of it, in the look of the
	/// level's chapter (1 to 3).
	void parallax(int chapter);
	/// Moss over the second chapter's ground, snow over the later ones: a ring over the planet's
	/// rim, above the planet and below everything on it. Called by parallax().
	void groundCover(int chapter);
	/// The night's stars round the planet, in the sky's layer over the sky picture: drawn through
	/// the star shader, clear near the planet's glow. After parallax().
	void stars();
	/// A bright light at polar, lift metres up, with a lens flare: its glare on the light and rings
	/// along the line to the flare's centre on the screen, dimmed while the hero stands before it.
	/// A candle's light takes the candle's object id (the level links the two by it); -1: the next.
	int lensFlareLight(const std::string& name, float polar, float lift, int id = -1);
	/// A checkpoint's lamp and a candle's flame, each with its lens flare where the flame is drawn
	/// (a candle's light takes the candle's object id). On the planet's ground at polar.
	int checkPointLight(const std::string& name, float polar);
	int candleLight(const std::string& name, float polar, int id);
	/// How far over its foot a standing skeleton drawn height metres high draws its flame slot's
	/// middle, posed as the animation starts (at rest when empty); 0 when its file has no flame.
	float flameHeight(const std::string& file, float height, const std::string& animation) const;
	/// A light's lens flare as a member of its custom properties: "LensFlare": {...}.
	static std::string lensFlare();
	/// A far planet in a layer of its own over the telescope of that name at polar (its camera
	/// point lift metres up), which comes nearer while the hero looks through the telescope (the
	/// telescope's "ParallaxLayerParameters" drive the layer).
	void telescopeView(const std::string& telescope, float polar, float lift);
	/// Mist drifting over the ground at polar, lift metres up, behind what stands there: a pale band
	/// drawn through the dust shader, whose two noise pictures thin it into moving wisps.
	void mist(float polar, float lift, float height);
	/// A teleport pad at polar sending to the pad of id destination: a slab nearly flush with the
	/// ground that the hero walks onto (its touch starts the trip), its light column, auras and
	/// bursts. Who arrives here from the other pad comes out exitAlong metres along the way beside
	/// it (positive: toward lower polar angles), off the slab, so he is not sent straight back.
	/// Pads take their ids in the order they are placed.
	int teleportPad(const std::string& name, float polar, int destination, float exitAlong);
	/// The layers' names, as the world's layer map finds them.
	static constexpr const char* kSkyLayer = "ParallaxSky";
	static constexpr const char* kFarLayer = "ParallaxFar";
	static constexpr const char* kNearLayer = "ParallaxNear";
	static constexpr const char* kTelescopeLayer = "TelescopeSky";
	/// The light marks' centre over the ground they stand on.
	static constexpr float kLightMarkLift = 0.2f;
	/// A spider's body centre over the ground it walks on.
	static constexpr float kSpiderLift = 0.32f;
	/// The collision group of the spiders' jaws.
	static constexpr int16 kBiteGroup = 3;
	/// The thrown pieces' own collision category, and the one of the ground they land on (beside
	/// SceneWriter::kPlanetCategory, where the planet has its own).
	static constexpr uint16 kPieceCategory = 0x8000;
	static constexpr uint16 kPieceGroundCategory = 0x4000;

private:
	/// How a skeleton drawn height metres high is sized: its metres per unit of its own, and the
	/// height of its foot in its units. False when its file cannot be read.
	bool sizing(const std::string& file, float height, SkeletonExtent& extent, float& metresPerUnit,
	            float& foot) const;
	/// A skeleton scaled to height metres, its lowest edge shown at rest at "at" up the body's frame
	/// (byFoot), else its middle there.
	void placeSkeleton(int body, const std::string& file, const std::string& name, float height, float order,
	                   const std::string& start, const std::string& typeName, bool byFoot, float at);
	b2Vec2 surfacePoint(float polar, float lift) const;
	/// One of the player's emitters at his start: a small sensor showing file, height metres
	/// high, each time it fires; that many pieces of its own fly off, pieceSize metres high,
	/// drawn with the pictures of pieceFiles in turn.
	int playerEffect(int player, const std::string& name, const std::string& file, float height,
	                 const std::string& custom = std::string(), int pieces = 0, float pieceSize = 0.0f,
	                 const std::vector<std::string>& pieceFiles = {});
	/// Puts the level's ground (its planet, or a flat room's floor) in a collision category the
	/// thrown pieces land on, taking it out of none. Called by playerEffects().
	void groundForPieces();
	/// The small sensor a light burst object stands on.
	int lightMark(const std::string& name, float polar, float lift);
	/// Adds one item to the scene's "Layers" and writes them all again.
	void addLayer(const std::string& item);

	SceneWriter& _scene;
	std::map<std::string, int> _ids;
	std::string _skeletonRoot;
	std::vector<std::string> _layers;
};
