/*
 * Turns the JSON text of a skeleton into SkeletonData. readSkeletonData parses the text and lets a
 * Reader fill the data section by section, each section resolving names against those read before
 * it. Lengths and positions are multiplied by the load scale on the way in, while angles, scale
 * factors and weights are kept as written. The first problem, whether noted by the Reader or
 * thrown by jsoncpp, ends the load with one log line and a null result.
 */
#include "platform/skeleton/SkeletonJson.h"

#include "engine/base/Log.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/attachments/BoundingBoxAttachment.h"
#include "platform/skeleton/attachments/MeshAttachment.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/EventData.h"
#include "platform/skeleton/IkConstraintData.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/SlotData.h"
#include "platform/skeleton/Timeline.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace skeleton {
namespace {

// A member of the wrong type makes jsoncpp throw; the reader's caller turns that into a log line.
float number(const Json::Value& object, const char* key, float fallback)
{
    // Indexing a const value with an absent key yields a null value, so a missing member and an
    // explicit null both take the fallback.
    const Json::Value& value = object[key];
    return value.isNull() ? fallback : value.asFloat();
}

bool boolean(const Json::Value& object, const char* key, bool fallback)
{
    const Json::Value& value = object[key];
    return value.isNull() ? fallback : value.asBool();
}

std::string text(const Json::Value& object, const char* key, const std::string& fallback = std::string())
{
    const Json::Value& value = object[key];
    return value.isNull() ? fallback : value.asString();
}

// Reads two hex digits per channel, in the order red, green, blue, alpha. "ff8000" gives 1,
// 128/255 (about 0.5) and 0, with alpha 1 because there is no fourth pair.
Color parseColor(const std::string& hex)
{
    Color color;
    auto channel = [&](size_t index) {
        // A channel needs both its digits. When the text is too short the channel is full, so an
        // empty string gives opaque white.
        if (hex.size() < index * 2 + 2) {
            return 1.0f;
        }
        return static_cast<float>(std::strtoul(hex.substr(index * 2, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    color.r = channel(0);
    color.g = channel(1);
    color.b = channel(2);
    color.a = hex.size() >= 8 ? channel(3) : 1.0f;
    return color;
}

BlendMode parseBlend(const std::string& name)
{
    if (name == "additive") {
        return BlendMode::Additive;
    }
    if (name == "multiply") {
        return BlendMode::Multiply;
    }
    if (name == "screen") {
        return BlendMode::Screen;
    }
    // "normal" and unknown names both end here.
    return BlendMode::Normal;
}

TransformMode parseTransform(const Json::Value& bone)
{
    // Newer files name the mode "inherit"; older ones "transform".
    const std::string mode = bone.isMember("inherit") ? text(bone, "inherit") : text(bone, "transform");
    // "normal", an unknown name and a missing one match none of these tests and go on to the flags
    // below. With both flags absent they count as true, and the result is Normal.
    if (mode == "onlyTranslation") {
        return TransformMode::OnlyTranslation;
    }
    if (mode == "noRotationOrReflection") {
        return TransformMode::NoRotationOrReflection;
    }
    if (mode == "noScale") {
        return TransformMode::NoScale;
    }
    if (mode == "noScaleOrReflection") {
        return TransformMode::NoScaleOrReflection;
    }
    // Older files say which parts are inherited with two flags.
    const bool rotation = boolean(bone, "inheritRotation", true);
    const bool scale = boolean(bone, "inheritScale", true);
    // Both flags off has to be tested first, or the rotation test below would take the case.
    if (!rotation && !scale) {
        return TransformMode::OnlyTranslation;
    }
    if (!rotation) {
        return TransformMode::NoRotationOrReflection;
    }
    if (!scale) {
        return TransformMode::NoScale;
    }
    return TransformMode::Normal;
}

/// Reads the curve from a key to the next one. Newer files (absolute) give the bezier's control
/// points in seconds and values, four numbers per keyed value; older ones give them as fractions
/// of the step. Call once the next key's frame is set. valueScale is the scale the frames' values
/// got at load, which the control values need too.
void readCurve(const Json::Value& key, Timeline& timeline, int frame, bool absolute, float valueScale)
{
    // The curve is a word, a number whose companions are in c2 to c4, or an array. Anything else,
    // a missing curve included, leaves the frame as the timeline made it.
    const Json::Value& curve = key["curve"];
    if (curve.isString()) {
        if (curve.asString() == "stepped") {
            timeline.setStepped(frame);
        }
        return;
    }
    if (curve.isNumeric()) {
        // The first number is the curve member itself; the defaults for the other three put the
        // second control point at the end of the step, (1, 1).
        timeline.setBezier(frame, curve.asFloat(), number(key, "c2", 0.0f), number(key, "c3", 1.0f), number(key, "c4", 1.0f));
        return;
    }
    if (!curve.isArray() || curve.size() < 4) {
        return;
    }
    if (!absolute) {
        timeline.setBezier(frame, curve[0u].asFloat(), curve[1u].asFloat(), curve[2u].asFloat(), curve[3u].asFloat());
        return;
    }
    // The last key has no following frame to measure the control points against, so its curve is
    // left out.
    if (frame + 1 >= timeline.getFrameCount()) {
        return;
    }
    // One curve serves every value of the key: take the value that changes most.
    const int stride = Timeline::valueCount(timeline.getType()) + 1;
    // An IK key's second value is its bend direction, which has no curve.
    const int values = timeline.getType() == TimelineType::IkConstraint ? 1 : stride - 1;
    // A frame is stored as its time followed by its values. With two values per key the stride is
    // 3, so frame 2 starts at element 6, its time there and its values at 7 and 8.
    const float* from = &timeline.getFrames()[frame * stride];
    const float* to = from + stride;
    const float span = to[0] - from[0];
    int channel = 0;
    // Value i owns elements i * 4 to i * 4 + 3 of the curve, so a value whose four numbers are not
    // all present is not considered. On a tie the earlier value stays chosen.
    for (int i = 1; i < values && static_cast<Json::ArrayIndex>(i * 4 + 3) < curve.size(); ++i) {
        if (std::fabs(to[i + 1] - from[i + 1]) > std::fabs(to[channel + 1] - from[channel + 1])) {
            channel = i;
        }
    }
    const float change = to[channel + 1] - from[channel + 1];
    // Both numbers are divisors below, so keys at the same time and values that hardly change must
    // leave here.
    if (span <= 0.0f || std::fabs(change) < 1e-6f) {
        return; // nothing to ease: linear
    }
    const Json::ArrayIndex at = static_cast<Json::ArrayIndex>(channel * 4);
    // Turns seconds and values into fractions of the step. Between a key at 1 s with value 10 and
    // one at 3 s with value 30, a control point at 1.5 s and 25 becomes (0.5 / 2, 15 / 20), that
    // is (0.25, 0.75). Times are not touched by valueScale.
    const float cx1 = (curve[at].asFloat() - from[0]) / span;
    const float cy1 = (curve[at + 1].asFloat() * valueScale - from[channel + 1]) / change;
    const float cx2 = (curve[at + 2].asFloat() - from[0]) / span;
    const float cy2 = (curve[at + 3].asFloat() * valueScale - from[channel + 1]) / change;
    timeline.setBezier(frame, cx1, cy1, cx2, cy2);
}

// Carries the state of one load: the data being filled, the atlas to look in and the first error.
// Methods returning bool report failure with false; those returning an attachment or a draw order
// can only leave a message in _error, so their callers have to look there.
class Reader final {
public:
    // The data is held by reference and must outlive the reader. The atlas may be null;
    // attachments then get no region.
    Reader(SkeletonData& data, const Atlas* atlas, float scale) : _data(data), _atlas(atlas), _scale(scale) {}

    bool read(const Json::Value& root)
    {
        if (!root.isObject()) {
            return fail("the document is not an object");
        }
        const Json::Value& info = root["skeleton"];
        // Without this section the size stays zero and curves are taken as fractions.
        if (info.isObject()) {
            _data.setSize(number(info, "width", 0.0f) * _scale, number(info, "height", 0.0f) * _scale);
            // From version 4 on, bezier control points are given in seconds and values.
            const std::string version = text(info, "spine");
            // atoi stops at the first character that is not a digit, so "3.8.99" counts as 3 and
            // keeps fractions, while "4.1.0" counts as 4.
            _absoluteCurves = !version.empty() && std::atoi(version.c_str()) >= 4;
        }
        // The order matters: slots and IK constraints look up bones, skins look up slots and check
        // bone numbers, and the animations read afterwards look up all of these and the events.
        // The chain stops at the first section that fails.
        if (!readBones(root["bones"]) || !readSlots(root["slots"]) || !readIk(root["ik"]) ||
            !readSkins(root["skins"]) || !readEvents(root["events"])) {
            return false;
        }
        const Json::Value& animations = root["animations"];
        if (animations.isObject()) {
            // jsoncpp keeps object members sorted by name, so the animations are stored in that
            // order and not in the order of the file.
            for (const std::string& name : animations.getMemberNames()) {
                if (!readAnimation(name, animations[name])) {
                    return false;
                }
            }
        }
        return true;
    }

    /// The first problem found; empty while the file reads well.
    const std::string& error() const { return _error; }

private:
    bool readBones(const Json::Value& bones)
    {
        // Bones are the one section a skeleton cannot do without; the others may be missing.
        if (!bones.isArray() || bones.empty()) {
            return fail("no bones");
        }
        for (const Json::Value& map : bones) {
            auto bone = std::make_unique<BoneData>();
            // The size before the push is the position the bone will get. Timelines and vertex
            // weights refer to bones by this number, so index and position must stay equal.
            bone->index = static_cast<int>(_data.getBones().size());
            bone->name = text(map, "name");
            if (bone->name.empty()) {
                return fail("a bone without a name");
            }
            const std::string parent = text(map, "parent");
            if (!parent.empty()) {
                // The search sees only the bones stored so far, so a parent must come before its
                // children in the file, and a bone cannot name itself. The pointer stays good
                // while the list grows, because the list holds unique_ptrs and the bone itself
                // does not move.
                bone->parent = _data.findBone(parent);
                if (!bone->parent) {
                    return fail("bone \"" + bone->name + "\" has an unknown parent \"" + parent + "\"");
                }
            }
            // At a scale of 0.5 an x of 40 is stored as 20. Rotation, shear and the scale factors
            // do not depend on the size of the skeleton and stay as they are.
            bone->length = number(map, "length", 0.0f) * _scale;
            bone->x = number(map, "x", 0.0f) * _scale;
            bone->y = number(map, "y", 0.0f) * _scale;
            bone->rotation = number(map, "rotation", 0.0f);
            bone->scaleX = number(map, "scaleX", 1.0f);
            bone->scaleY = number(map, "scaleY", 1.0f);
            bone->shearX = number(map, "shearX", 0.0f);
            bone->shearY = number(map, "shearY", 0.0f);
            bone->transformMode = parseTransform(map);
            _data.getBones().push_back(std::move(bone));
        }
        return true;
    }

    bool readSlots(const Json::Value& slots)
    {
        if (!slots.isArray()) {
            return true;
        }
        for (const Json::Value& map : slots) {
            auto slot = std::make_unique<SlotData>();
            slot->index = static_cast<int>(_data.getSlots().size());
            slot->name = text(map, "name");
            const std::string boneName = text(map, "bone");
            slot->boneData = _data.findBone(boneName);
            // One message serves both cases, a slot without a name and a slot whose bone is
            // missing or unknown.
            if (slot->name.empty() || !slot->boneData) {
                return fail("slot \"" + slot->name + "\" has an unknown bone \"" + boneName + "\"");
            }
            if (map["color"].isString()) {
                slot->color = parseColor(map["color"].asString());
            }
            // Kept as a plain name, since the skins that could resolve it are read later.
            slot->attachmentName = text(map, "attachment");
            slot->blendMode = parseBlend(text(map, "blend", "normal"));
            _data.getSlots().push_back(std::move(slot));
        }
        return true;
    }

    bool readIk(const Json::Value& constraints)
    {
        if (!constraints.isArray()) {
            return true;
        }
        for (const Json::Value& map : constraints) {
            auto constraint = std::make_unique<IkConstraintData>();
            constraint->index = static_cast<int>(_data.getIkConstraints().size());
            constraint->name = text(map, "name");
            // The order is only recorded here. The list keeps the order of the file, and index is
            // the position in that list, which is what the IK timelines store.
            constraint->order = static_cast<int>(number(map, "order", 0.0f));
            // Looping over a missing list runs zero times, and the check below then finds the
            // constraint incomplete.
            for (const Json::Value& boneName : map["bones"]) {
                const BoneData* bone = _data.findBone(boneName.asString());
                if (!bone) {
                    return fail("IK constraint \"" + constraint->name + "\" has an unknown bone");
                }
                constraint->bones.push_back(bone);
            }
            constraint->target = _data.findBone(text(map, "target"));
            // A constraint moves one or two bones towards a target; any other number is refused.
            if (!constraint->target || constraint->bones.empty() || constraint->bones.size() > 2) {
                return fail("IK constraint \"" + constraint->name + "\" is incomplete");
            }
            constraint->mix = number(map, "mix", 1.0f);
            // The flag becomes a sign, 1 or -1, the same form the IK timeline keys use.
            constraint->bendDirection = boolean(map, "bendPositive", true) ? 1 : -1;
            _data.getIkConstraints().push_back(std::move(constraint));
        }
        return true;
    }

    bool readSkins(const Json::Value& skins)
    {
        // Skins come in two layouts: an object from skin name to its slots, or an array of objects
        // that carry "name" and "attachments". Both end in readSkin. Without either, the skeleton
        // has no skins and still loads.
        if (skins.isObject()) {
            for (const std::string& name : skins.getMemberNames()) {
                if (!readSkin(name, skins[name])) {
                    return false;
                }
            }
        } else if (skins.isArray()) {
            for (const Json::Value& skin : skins) {
                if (!readSkin(text(skin, "name"), skin["attachments"])) {
                    return false;
                }
            }
        }
        // Done once all skins are stored, as the default one may be anywhere among them. The
        // pointer does not own the skin and is null when none has that name.
        _data.setDefaultSkin(_data.findSkin("default"));
        return true;
    }

    bool readSkin(const std::string& name, const Json::Value& slots)
    {
        // The skin is built on the side and joins the data at the end, so one that fails halfway
        // is not added.
        auto skin = std::make_unique<Skin>(name);
        if (slots.isObject()) {
            for (const std::string& slotName : slots.getMemberNames()) {
                const int slotIndex = _data.findSlotIndex(slotName);
                if (slotIndex < 0) {
                    return fail("skin \"" + name + "\" names an unknown slot \"" + slotName + "\"");
                }
                const Json::Value& attachments = slots[slotName];
                if (!attachments.isObject()) {
                    continue;
                }
                for (const std::string& key : attachments.getMemberNames()) {
                    auto attachment = readAttachment(key, attachments[key]);
                    // A null attachment alone does not mean failure: unsupported types and entries
                    // that are not objects give null too and are skipped. Only a recorded error
                    // stops the load.
                    if (!_error.empty()) {
                        return false;
                    }
                    if (attachment) {
                        // Stored under the key from the skin, which is the name looked up later.
                        // The attachment's own name can differ when the entry has a "name" member.
                        skin->addAttachment(slotIndex, key, std::move(attachment));
                    }
                }
            }
        }
        _data.getSkins().push_back(std::move(skin));
        return true;
    }

    int pageOf(const AtlasRegion* region) const
    {
        // Page -1 marks an attachment without a region.
        return region ? region->page : -1;
    }

    // A region missing from the atlas does not fail the load. It is logged once, and the
    // attachment is made with a null region.
    const AtlasRegion* findRegion(const std::string& path)
    {
        if (!_atlas) {
            return nullptr;
        }
        const AtlasRegion* region = _atlas->findRegion(path);
        if (!region) {
            _data.logOnce("no atlas region \"" + path + "\"");
        }
        return region;
    }

    /// Reads weighted or plain vertices; plainLength is the float count of a plain list.
    bool readVertices(const Json::Value& map, VertexAttachment& attachment, size_t plainLength)
    {
        const Json::Value& vertices = map["vertices"];
        if (!vertices.isArray()) {
            return fail("attachment \"" + attachment.getName() + "\" has no vertices");
        }
        // This length counts the x and y of each vertex once, however many bones move it, so it is
        // the same for plain and weighted lists.
        attachment.setWorldVerticesLength(static_cast<int>(plainLength));
        // The length alone tells the two layouts apart. Four vertices make a plain list of 8
        // numbers, while a weighted list with one bone per vertex has 4 * 5 = 20. A plain list
        // leaves the attachment's bone list empty.
        if (vertices.size() == plainLength) {
            for (const Json::Value& value : vertices) {
                attachment.getVertices().push_back(value.asFloat() * _scale);
            }
            return true;
        }
        const int boneCount = static_cast<int>(_data.getBones().size());
        Json::ArrayIndex i = 0;
        const Json::ArrayIndex n = vertices.size();
        while (i < n) {
            // Each vertex is a bone count followed by that many groups of bone, x, y and weight.
            // At scale 1 the run 2, 0, 10, 0, 0.75, 3, -5, 0, 0.25 adds 2, 0, 3 to the bones and
            // 10, 0, 0.75, -5, 0, 0.25 to the vertices.
            const int count = vertices[i++].asInt();
            attachment.getBones().push_back(count);
            for (int b = 0; b < count; ++b) {
                // The group's last number is at i + 3, so all four must be inside the list before
                // any of them is read.
                if (i + 3 >= n) {
                    return fail("attachment \"" + attachment.getName() + "\" has short weights");
                }
                const int bone = vertices[i].asInt();
                // Weights name bones by position in the bone list, which is complete by the time
                // skins are read.
                if (bone < 0 || bone >= boneCount) {
                    return fail("attachment \"" + attachment.getName() + "\" names a wrong bone");
                }
                attachment.getBones().push_back(bone);
                attachment.getVertices().push_back(vertices[i + 1].asFloat() * _scale);
                attachment.getVertices().push_back(vertices[i + 2].asFloat() * _scale);
                // The weight is a share, not a length, so the load scale does not apply.
                attachment.getVertices().push_back(vertices[i + 3].asFloat());
                i += 4;
            }
        }
        return true;
    }

    std::unique_ptr<Attachment> readAttachment(const std::string& key, const Json::Value& map)
    {
        if (!map.isObject()) {
            return nullptr;
        }
        // The defaults build on each other: the name falls back to the key in the skin, the path
        // to the name and the type to a region. An entry with none of the three looks for the
        // atlas region called like its key.
        const std::string name = text(map, "name", key);
        const std::string type = text(map, "type", "region");
        if (type == "region") {
            auto region = std::make_unique<RegionAttachment>(name);
            region->setPath(text(map, "path", name));
            region->setX(number(map, "x", 0.0f) * _scale);
            region->setY(number(map, "y", 0.0f) * _scale);
            region->setScaleX(number(map, "scaleX", 1.0f));
            region->setScaleY(number(map, "scaleY", 1.0f));
            region->setRotation(number(map, "rotation", 0.0f));
            region->setWidth(number(map, "width", 32.0f) * _scale);
            region->setHeight(number(map, "height", 32.0f) * _scale);
            if (map["color"].isString()) {
                region->getColor() = parseColor(map["color"].asString());
            }
            const AtlasRegion* atlasRegion = findRegion(region->getPath());
            region->setRegion(atlasRegion, pageOf(atlasRegion));
            // Runs last, when placement, size and region have all been set.
            region->updateOffset();
            return region;
        }
        // Three names for the same layout; readVertices finds out by itself whether the vertices
        // are weighted.
        if (type == "mesh" || type == "skinnedmesh" || type == "weightedmesh") {
            auto mesh = std::make_unique<MeshAttachment>(name);
            mesh->setPath(text(map, "path", name));
            // The texture coordinates have to be read first, because their number bounds the
            // triangle indices and gives the length of a plain vertex list.
            for (const Json::Value& value : map["uvs"]) {
                mesh->getRegionUVs().push_back(value.asFloat());
            }
            for (const Json::Value& value : map["triangles"]) {
                const int index = value.asInt();
                // Each vertex has two coordinates. With 8 of them index 3 passes, as 6 < 8, and
                // index 4 is refused, as 8 is not below 8.
                if (index < 0 || static_cast<size_t>(index) * 2 >= mesh->getRegionUVs().size()) {
                    fail("mesh \"" + name + "\" has a wrong triangle index");
                    return nullptr;
                }
                mesh->getTriangles().push_back(static_cast<uint16_t>(index));
            }
            if (!readVertices(map, *mesh, mesh->getRegionUVs().size())) {
                return nullptr;
            }
            // The file counts hull vertices, the attachment counts their floats: a hull of 4
            // becomes 8.
            mesh->setHullLength(static_cast<int>(number(map, "hull", 0.0f)) * 2);
            mesh->setWidth(number(map, "width", 0.0f) * _scale);
            mesh->setHeight(number(map, "height", 0.0f) * _scale);
            if (map["color"].isString()) {
                mesh->getColor() = parseColor(map["color"].asString());
            }
            const AtlasRegion* atlasRegion = findRegion(mesh->getPath());
            mesh->setRegion(atlasRegion, pageOf(atlasRegion));
            return mesh;
        }
        if (type == "boundingbox") {
            auto box = std::make_unique<BoundingBoxAttachment>(name);
            const int vertexCount = static_cast<int>(number(map, "vertexCount", 0.0f));
            // Without a vertex count the list's own length is used, so it matches and is read as
            // plain. A weighted box therefore has to state its count; 4 vertices mean 8 floats.
            const size_t plain = vertexCount > 0 ? static_cast<size_t>(vertexCount) * 2 : map["vertices"].size();
            if (!readVertices(map, *box, plain)) {
                return nullptr;
            }
            return box;
        }
        // Linked meshes, paths, points and clipping are not used by the game's skeletons.
        _data.logOnce("attachment type \"" + type + "\" is not supported");
        return nullptr;
    }

    bool readEvents(const Json::Value& events)
    {
        if (!events.isObject()) {
            return true;
        }
        for (const std::string& name : events.getMemberNames()) {
            const Json::Value& map = events[name];
            auto event = std::make_unique<EventData>();
            event->name = name;
            // These values are the event's defaults; a key in an animation can replace each of
            // them.
            event->intValue = static_cast<int>(number(map, "int", 0.0f));
            event->floatValue = number(map, "float", 0.0f);
            event->stringValue = text(map, "string");
            _data.getEvents().push_back(std::move(event));
        }
        return true;
    }

    // A key without a time sits at 0.
    static float keyTime(const Json::Value& key) { return number(key, "time", 0.0f); }

    // Runs as a second pass over the keys, because a curve in seconds and values is measured
    // against the next frame, which has to be in place already. The keys must be the same ones, in
    // the same order, that filled the timeline.
    void readCurves(const Json::Value& keys, Timeline& timeline, float valueScale) const
    {
        int frame = 0;
        for (const Json::Value& key : keys) {
            readCurve(key, timeline, frame++, _absoluteCurves, valueScale);
        }
    }

    bool readBoneTimeline(std::vector<std::unique_ptr<Timeline>>& timelines, float& duration, int boneIndex,
                          const std::string& kind, const Json::Value& keys)
    {
        TimelineType type;
        // What a missing x or y stands for: 0 in general, but 1 for scale keys, where 0 would
        // collapse the bone.
        float fallback = 0.0f;
        float scale = 1.0f;
        if (kind == "rotate") {
            type = TimelineType::Rotate;
        } else if (kind == "translate") {
            type = TimelineType::Translate;
            // Translations are the one kind of bone key measured in lengths, so only they take the
            // load scale.
            scale = _scale;
        } else if (kind == "scale") {
            type = TimelineType::Scale;
            fallback = 1.0f;
        } else if (kind == "shear") {
            type = TimelineType::Shear;
        } else {
            // Other kinds of bone keys are passed over without a message, and the animation loads
            // without them.
            return true;
        }
        auto timeline = std::make_unique<Timeline>(type, boneIndex, static_cast<int>(keys.size()));
        int frame = 0;
        for (const Json::Value& key : keys) {
            const float time = keyTime(key);
            if (type == TimelineType::Rotate) {
                // Rotation keys carry either "angle" or "value"; the first wins when both are
                // there.
                const float angle = key.isMember("angle") ? number(key, "angle", 0.0f) : number(key, "value", 0.0f);
                timeline->setFrame(frame, time, angle);
            } else {
                timeline->setFrame(frame, time, number(key, "x", fallback) * scale, number(key, "y", fallback) * scale);
            }
            // The duration is shared by all timelines of the animation and ends up as the time of
            // its latest key.
            duration = std::max(duration, time);
            ++frame;
        }
        // Follows the curve format: switched on for files with curves as fractions and off from
        // version 4 on.
        timeline->setRotationTakesShortestWay(!_absoluteCurves);
        // The frames were stored with this scale, so the control values need the same one to be
        // comparable.
        readCurves(keys, *timeline, scale);
        timelines.push_back(std::move(timeline));
        return true;
    }

    bool readAnimation(const std::string& name, const Json::Value& map)
    {
        if (!map.isObject()) {
            return fail("animation \"" + name + "\" is not an object");
        }
        // Timelines collect here and become an animation at the very end, so a failure on the way
        // adds none to the data.
        std::vector<std::unique_ptr<Timeline>> timelines;
        float duration = 0.0f;

        const Json::Value& bones = map["bones"];
        if (bones.isObject()) {
            for (const std::string& boneName : bones.getMemberNames()) {
                const int boneIndex = _data.findBoneIndex(boneName);
                // An unknown bone fails the whole file, unlike an unknown kind of key, which is
                // merely skipped.
                if (boneIndex < 0) {
                    return fail("animation \"" + name + "\" keys an unknown bone \"" + boneName + "\"");
                }
                const Json::Value& kinds = bones[boneName];
                for (const std::string& kind : kinds.getMemberNames()) {
                    // Empty key lists are left out, so no timeline is made with zero frames.
                    if (kinds[kind].isArray() && !kinds[kind].empty()) {
                        readBoneTimeline(timelines, duration, boneIndex, kind, kinds[kind]);
                        if (!_error.empty()) {
                            return false;
                        }
                    }
                }
            }
        }

        const Json::Value& slots = map["slots"];
        if (slots.isObject()) {
            for (const std::string& slotName : slots.getMemberNames()) {
                const int slotIndex = _data.findSlotIndex(slotName);
                if (slotIndex < 0) {
                    return fail("animation \"" + name + "\" keys an unknown slot \"" + slotName + "\"");
                }
                const Json::Value& kinds = slots[slotName];
                for (const std::string& kind : kinds.getMemberNames()) {
                    const Json::Value& keys = kinds[kind];
                    if (!keys.isArray() || keys.empty()) {
                        continue;
                    }
                    if (kind == "attachment") {
                        auto timeline = std::make_unique<Timeline>(TimelineType::Attachment, slotIndex, static_cast<int>(keys.size()));
                        int frame = 0;
                        for (const Json::Value& key : keys) {
                            // A missing or null name becomes an empty string, which Skeleton takes
                            // as showing nothing in the slot. Attachment keys switch at their
                            // time, so no curves are read for them.
                            timeline->setAttachmentFrame(frame++, keyTime(key), text(key, "name"));
                            duration = std::max(duration, keyTime(key));
                        }
                        timelines.push_back(std::move(timeline));
                    } else if (kind == "color" || kind == "rgba") {
                        auto timeline = std::make_unique<Timeline>(TimelineType::Color, slotIndex, static_cast<int>(keys.size()));
                        int frame = 0;
                        for (const Json::Value& key : keys) {
                            // A key without a colour counts as opaque white.
                            const Color color = parseColor(text(key, "color", "ffffffff"));
                            timeline->setFrame(frame, keyTime(key), color.r, color.g, color.b, color.a);
                            duration = std::max(duration, keyTime(key));
                            ++frame;
                        }
                        // Colour channels are not lengths, so the control values are taken
                        // unscaled.
                        readCurves(keys, *timeline, 1.0f);
                        timelines.push_back(std::move(timeline));
                    }
                }
            }
        }

        const Json::Value& ik = map["ik"];
        if (ik.isObject()) {
            for (const std::string& constraintName : ik.getMemberNames()) {
                const IkConstraintData* constraint = _data.findIkConstraint(constraintName);
                if (!constraint) {
                    return fail("animation \"" + name + "\" keys an unknown IK constraint");
                }
                const Json::Value& keys = ik[constraintName];
                if (!keys.isArray() || keys.empty()) {
                    continue;
                }
                auto timeline = std::make_unique<Timeline>(TimelineType::IkConstraint, constraint->index, static_cast<int>(keys.size()));
                int frame = 0;
                for (const Json::Value& key : keys) {
                    // The mix is the first value of the frame and the bend sign the second.
                    // readCurve relies on this order when it looks at the mix alone.
                    timeline->setFrame(frame, keyTime(key), number(key, "mix", 1.0f), boolean(key, "bendPositive", true) ? 1.0f : -1.0f);
                    duration = std::max(duration, keyTime(key));
                    ++frame;
                }
                readCurves(keys, *timeline, 1.0f);
                timelines.push_back(std::move(timeline));
            }
        }

        // The member is spelled in two ways; the camel-case one is preferred.
        const Json::Value& drawOrder = map.isMember("drawOrder") ? map["drawOrder"] : map["draworder"];
        if (drawOrder.isArray() && !drawOrder.empty()) {
            auto timeline = std::make_unique<Timeline>(TimelineType::DrawOrder, 0, static_cast<int>(drawOrder.size()));
            int frame = 0;
            for (const Json::Value& key : drawOrder) {
                timeline->setDrawOrderFrame(frame++, keyTime(key), readDrawOrder(name, key["offsets"]));
                // An empty order is a valid result, so a bad one can only be told by the recorded
                // error.
                if (!_error.empty()) {
                    return false;
                }
                duration = std::max(duration, keyTime(key));
            }
            timelines.push_back(std::move(timeline));
        }

        const Json::Value& events = map["events"];
        if (events.isArray() && !events.empty()) {
            std::vector<Event> keys;
            for (const Json::Value& key : events) {
                // Events must be declared in the skeleton's own list; a key that names another
                // fails the file.
                const EventData* data = _data.findEvent(text(key, "name"));
                if (!data) {
                    return fail("animation \"" + name + "\" fires an unknown event \"" + text(key, "name") + "\"");
                }
                Event event(*data, keyTime(key));
                // Each key starts from the declared values and overrides just those it mentions.
                event.setIntValue(static_cast<int>(number(key, "int", static_cast<float>(data->intValue))));
                event.setFloatValue(number(key, "float", data->floatValue));
                event.setStringValue(text(key, "string", data->stringValue));
                keys.push_back(event);
                duration = std::max(duration, event.getTime());
            }
            // Puts the keys in time order. The sort is stable, so events at the same time fire in
            // the order of the file.
            std::stable_sort(keys.begin(), keys.end(), [](const Event& a, const Event& b) { return a.getTime() < b.getTime(); });
            auto timeline = std::make_unique<Timeline>(TimelineType::Event, 0, static_cast<int>(keys.size()));
            for (size_t i = 0; i < keys.size(); ++i) {
                timeline->setEventFrame(static_cast<int>(i), keys[i]);
            }
            timelines.push_back(std::move(timeline));
        }

        _data.getAnimations().push_back(std::make_unique<Animation>(name, std::move(timelines), duration));
        return true;
    }

    // Turns a list of moved slots into a full order, where element i is the slot drawn i-th. With
    // four slots and slot 0 offset by 2, slot 0 goes to place 2 and the others fill the free
    // places in their old order, giving 1, 2, 0, 3.
    std::vector<int> readDrawOrder(const std::string& animation, const Json::Value& offsets)
    {
        // A key without offsets yields an empty list, which Skeleton reads as the setup order.
        if (!offsets.isArray() || offsets.empty()) {
            return {};
        }
        const int slotCount = static_cast<int>(_data.getSlots().size());
        std::vector<int> order(slotCount, -1);
        std::vector<int> unchanged;
        int original = 0;
        for (const Json::Value& entry : offsets) {
            const int slotIndex = _data.findSlotIndex(text(entry, "slot"));
            const int target = slotIndex + static_cast<int>(number(entry, "offset", 0.0f));
            // Entries must come in rising slot order, because original has already passed every
            // earlier slot; this also refuses a slot listed twice. An unknown slot has index -1
            // and fails the same test. The target must lie inside the list and still be free.
            if (slotIndex < original || target < 0 || target >= slotCount || order[target] != -1) {
                fail("animation \"" + animation + "\" has a wrong draw order");
                return {};
            }
            // Slots between the previous moved one and this one have no entry, so they are set
            // aside as unchanged. Afterwards original equals slotIndex, and the line below stores
            // it and steps past it.
            while (original != slotIndex) {
                unchanged.push_back(original++);
            }
            order[target] = original++;
        }
        while (original < slotCount) {
            unchanged.push_back(original++);
        }
        // Goes backwards because the unchanged slots are taken from the end of their list; that
        // keeps them in their old order. There are as many free places as unchanged slots.
        for (int i = slotCount - 1; i >= 0; --i) {
            if (order[i] == -1) {
                if (unchanged.empty()) {
                    fail("animation \"" + animation + "\" has a wrong draw order");
                    return {};
                }
                order[i] = unchanged.back();
                unchanged.pop_back();
            }
        }
        return order;
    }

    bool fail(const std::string& what)
    {
        // Keeps the first message, which is nearest to the cause. The return value lets callers
        // write "return fail(...)".
        if (_error.empty()) {
            _error = what;
        }
        return false;
    }

    SkeletonData& _data;
    std::string _error;
    const Atlas* _atlas;
    float _scale;
    // Set from the file's version before any animation is read; both the curves and the rotation
    // timelines depend on it.
    bool _absoluteCurves = false;
};

} // namespace

std::shared_ptr<SkeletonData> SkeletonJson::readSkeletonData(const std::string& text, std::unique_ptr<Atlas> atlas,
                                                             float scale, const std::string& name)
{
    auto data = std::make_shared<SkeletonData>();
    data->setName(name);
    // Taken before the move, which leaves the unique_ptr empty. The atlas object itself stays
    // where it is, so the pointer remains valid for as long as the data owns it.
    const Atlas* atlasView = atlas.get();
    data->setAtlas(std::move(atlas));
    // Covers parsing and reading alike, since a member of the wrong type throws deep inside the
    // Reader.
    try {
        Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        std::unique_ptr<Json::CharReader> parser(builder.newCharReader());
        Json::Value root;
        std::string errors;
        if (!parser->parse(text.data(), text.data() + text.size(), &root, &errors)) {
            // The parser's message can span several lines and the log takes one. Without a line
            // break find() gives npos and the whole text is used.
            std::string firstLine = errors.substr(0, errors.find('\n'));
            engine::log("skeleton: malformed skeleton file %s: %s", name.c_str(), firstLine.c_str());
            return nullptr;
        }
        Reader reader(*data, atlasView, scale);
        if (!reader.read(root)) {
            engine::log("skeleton: malformed skeleton file %s: %s", name.c_str(), reader.error().c_str());
            // The partly filled data goes away with its last pointer here, and the atlas it owns
            // with it.
            return nullptr;
        }
    } catch (const std::exception& problem) {
        engine::log("skeleton: malformed skeleton file %s: %s", name.c_str(), problem.what());
        return nullptr;
    }
    return data;
}

} // namespace skeleton
