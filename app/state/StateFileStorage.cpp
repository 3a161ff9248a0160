/*
 * Gathers the states of registered objects into one JSON document, writes it to a file on a worker
 * thread, and later hands each stored record back to the object with the same key. save() builds
 * the document on the calling thread and parks it in a shared PendingWrite; a single queued task
 * renders, ciphers and writes it. load() goes the other way through readStoredStates() and
 * applyStates(). Loading, removing and checking the file first wait for queued writes, so they see
 * the latest save. Debug mode changes both the file name and whether the text is ciphered.
 */
#include "app/state/StateFileStorage.h"

#include "app/archives/DataCipher.h"
#include "app/services/Logger.h"
#include "app/services/ThreadPool.h"
#include "app/state/GameSettings.h"
#include "app/state/IStateble.h"
#include "app/state/ObjectState.h"

#include "engine/files/FileUtils.h"
#include "engine/files/SafeFileWriter.h"

#include <json/reader.h>
#include <json/writer.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Atomic because the worker reads it at each write while another thread may be replacing it.
std::atomic<StateFileStorage::WriteHook> s_writeHook{nullptr};

std::string writableFolder()
{
    return engine::FileUtils::getInstance()->getWritablePath();
}

bool isDebugSwitchOn()
{
    return GameSettings::getInstance()->isDebugMode();
}

// Fails only when the file cannot be opened, and then leaves out untouched; an empty file succeeds
// with empty text.
bool readWholeFile(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// Only a regular file counts: a directory with this name is treated as no file.
bool pathExists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A crash leaves either the old state file or the new one, never half of one.
bool writeFileReplacing(const std::string& path, const std::string& text, std::string& error)
{
    return engine::SafeFileWriter::write(path, text, &error, s_writeHook.load());
}

std::string renderDocument(const Json::Value& document)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledWriter writer;
    return writer.write(document);
#pragma GCC diagnostic pop
}

bool parseDocument(const std::string& text, Json::Value& root)
{
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // JsonCpp returns false for ordinary syntax errors but throws when the nesting passes its
    // stack limit; both must end as an unreadable document.
    try
    {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    }
    catch (const std::exception&)
    {
        return false;
    }
}
} // namespace

// The newest document waiting for the worker. Saves that arrive while a write is queued
// replace it, so a burst of saves costs one write and the file ends with the last state.
struct StateFileStorage::PendingWrite
{
    // Guards every field below, which the saving thread and the worker share.
    std::mutex lock;
    std::unique_ptr<Json::Value> document;
    std::string path;
    bool plain = false;
    // True from the moment a task is due until the worker takes the document; at most one task
    // waits at a time.
    bool queued = false;
    bool reportFailures = true;
};

std::string makeStateKey(const std::string& text)
{
    return text;
}

std::string makeGuid(const std::string& name, int number)
{
    return name + "_" + std::to_string(number);
}

std::string makeStateFilePath(const std::string& name, const std::string& extension)
{
    // The folder is joined without a separator, so it has to end with one. In debug mode the
    // suffix follows the extension: "game_settings" with ".dat" ends as "game_settings.dat_debug".
    std::string path = writableFolder() + name + extension;
    if (isDebugSwitchOn())
        path += "_debug";
    return path;
}

// Gives an empty string for a file that cannot be opened, which callers cannot tell from an empty
// file.
std::string readStateFileText(const std::string& path)
{
    std::string bytes;
    if (!readWholeFile(path, bytes))
        return std::string();
    return decipherStateText(std::move(bytes));
}

std::string decipherStateText(std::string stored)
{
    if (isDebugSwitchOn())
        return stored;
    // The same XOR with the same key both ciphers and deciphers, so this has to use the key of
    // encipherStateText() and save().
    return xorWithKey(std::move(stored), stateFileCipherKey());
}

std::string encipherStateText(const std::string& text, bool plain)
{
    if (plain || isDebugSwitchOn())
        return text;
    return xorWithKey(text, stateFileCipherKey());
}

// The owner must not be null: its key names the file, and it takes index 0 among the objects. One
// worker thread keeps two writes from running at once.
StateFileStorage::StateFileStorage(IStateble* owner)
    : _stateKey(owner->getStateKey())
    , _pool(std::make_unique<ThreadPool>(1))
    , _pending(std::make_shared<PendingWrite>())
{
    _objects.push_back(owner);
}

StateFileStorage::~StateFileStorage()
{
    // A task holds its own reference to the PendingWrite and never uses this object, so it does
    // not depend on the other members.
    _pool.reset();
}

void StateFileStorage::addObject(IStateble* object)
{
    _objects.push_back(object);
}

// Applies to any write the worker has not picked up yet; with false, a failure goes to stderr
// instead of the Logger.
void StateFileStorage::setReportFailures(bool report)
{
    std::lock_guard<std::mutex> guard(_pending->lock);
    _pending->reportFailures = report;
}

std::string StateFileStorage::getFilePath() const
{
    return makeStateFilePath(_stateKey, _extension);
}

// The caller owns the returned records, which follow the order of registration.
std::vector<ObjectState*> StateFileStorage::collectStates()
{
    std::vector<ObjectState*> records;
    for (IStateble* object : _objects)
    {
        if (!object->isStateSaved())
            continue;
        ObjectState* record = object->save();
        if (!record)
            continue;
        if (object->hasPhysicsState())
        {
            // getState() returns a copy, so the physics member reaches the record only through
            // setState(). The logical state must be an object or null, as JsonCpp refuses named
            // members on other types.
            Json::Value state = record->getState();
            state["Box2dJson"] = object->savePhysicsState();
            record->setState(state);
        }
        records.push_back(record);
    }
    return records;
}

void StateFileStorage::save()
{
    std::vector<ObjectState*> records = collectStates();
    // With nothing to save, the existing file stays as it is.
    if (records.empty())
        return;

    auto document = std::make_unique<Json::Value>(Json::objectValue);
    Json::Value& list = (*document)["ObjectStates"];
    list = Json::Value(Json::arrayValue);
    for (ObjectState* record : records)
    {
        Json::Value element(Json::objectValue);
        element["GUID"] = record->getKey() ? *record->getKey() : std::string();
        element["State"] = record->getState();
        list.append(element);
        delete record;
    }
    // Runs on the calling thread once the states are collected, before the write is queued, so it
    // does not mean the file is on disk.
    if (savedHook)
        savedHook();

    std::shared_ptr<PendingWrite> pending = _pending;
    {
        std::lock_guard<std::mutex> guard(pending->lock);
        pending->document = std::move(document);
        pending->path = getFilePath();
        // The debug switch is read here, so the worker never touches the settings.
        pending->plain = _plain || isDebugSwitchOn();
        // The waiting task will pick up the document just stored, so no second one is needed.
        if (pending->queued)
            return;
        pending->queued = true;
    }

    _pool->enqueue([pending]() {
        std::unique_ptr<Json::Value> document;
        std::string path;
        bool plain;
        bool report;
        {
            std::lock_guard<std::mutex> guard(pending->lock);
            document = std::move(pending->document);
            path = pending->path;
            plain = pending->plain;
            report = pending->reportFailures;
            // Cleared under the same lock that takes the document: a save arriving later queues a
            // new task, so its document is not stranded. Rendering and writing happen after the
            // lock is released, so save() does not wait for the disk.
            pending->queued = false;
        }
        if (!document)
            return true;
        std::string text = renderDocument(*document);
        if (!plain)
            text = xorWithKey(std::move(text), stateFileCipherKey());
        std::string error;
        if (writeFileReplacing(path, text, error))
            return true;
        if (report)
            Logger::getInstance()->log("StateFileStorage - write failed, previous file kept: " + path + " (" + error + ")");
        else
            std::fprintf(stderr, "StateFileStorage - write failed: %s (%s)\n", path.c_str(), error.c_str());
        // The document is dropped after a failure; nothing is tried again until the next save.
        return false;
    });
}

// Queues an empty task behind the earlier ones and waits for it, relying on the single worker
// running tasks in order. Calling this from the worker would block forever.
void StateFileStorage::waitForWrites()
{
    if (_pool)
        _pool->enqueue([]() { return true; }).wait();
}

// False means only that there is no file; an unreadable one still gives true, with the objects
// left unchanged.
bool StateFileStorage::load()
{
    waitForWrites();
    const std::string path = getFilePath();
    if (!pathExists(path))
        return false;

    std::string stored;
    readWholeFile(path, stored);
    loadStored(stored, path);
    return true;
}

void StateFileStorage::loadStored(const std::string& stored, const std::string& source)
{
    std::map<std::string, ObjectState*> records = readStoredStates(stored, source);
    applyStates(records);
    // The records are freed here, so an object's load() must not keep the pointer it was given.
    for (auto& entry : records)
        delete entry.second;
}

// Starting at first = 1 skips the owner. Objects without a record are left alone, and physics is
// restored before the logical state.
void StateFileStorage::applyStates(const std::map<std::string, ObjectState*>& records, size_t first)
{
    for (size_t i = first; i < _objects.size(); ++i)
    {
        IStateble* object = _objects[i];
        auto found = records.find(object->getStateKey());
        if (found == records.end())
            continue;
        ObjectState* record = found->second;
        if (object->hasPhysicsState())
        {
            const Json::Value state = record->getState();
            // A record without "Box2dJson" still leads to the call, with a null value, so
            // implementations have to accept null.
            object->loadPhysicsState(state.isObject() ? state.get("Box2dJson", Json::Value()) : Json::Value());
        }
        object->load(record);
    }
}

// The caller must delete the returned records.
std::map<std::string, ObjectState*> StateFileStorage::readStates(const std::string& path)
{
    // A file that cannot be read is unreadable like a broken one.
    std::string stored;
    readWholeFile(path, stored);
    return readStoredStates(stored, path);
}

std::map<std::string, ObjectState*> StateFileStorage::readStoredStates(const std::string& stored,
                                                                       const std::string& source)
{
    std::map<std::string, ObjectState*> records;
    Json::Value root;
    if (!parseDocument(decipherStateText(stored), root) || !root.isObject())
    {
        Logger::getInstance()->log("StateFileStorage - unreadable state file, defaults kept: " + source);
        return records;
    }
    // A missing member reads as null here and so fails the array check, giving an empty result
    // without a log line.
    const Json::Value& list = root["ObjectStates"];
    if (!list.isArray())
        return records;
    for (const Json::Value& element : list)
    {
        if (!element.isObject() || !element.isMember("GUID"))
            continue;
        const Json::Value& guid = element["GUID"];
        // Scalar ids become text, so 7 matches the key "7"; null, arrays and objects fall back to
        // the empty key.
        const std::string key = (guid.isString() || guid.isNumeric() || guid.isBool()) ? guid.asString() : std::string();
        Json::Value state = element.isMember("State") ? element["State"] : Json::Value();
        auto it = records.find(key);
        if (it != records.end())
        {
            // When a key occurs twice the last entry wins, and the earlier record is freed before
            // its pointer is overwritten.
            delete it->second;
            it->second = new ObjectState(state, nullptr);
        }
        else
        {
            records[key] = new ObjectState(state, nullptr);
        }
    }
    return records;
}

bool StateFileStorage::removeFile()
{
    // Otherwise a write still in the queue could create the file again after its removal.
    waitForWrites();
    const std::string path = getFilePath();
    if (!pathExists(path))
        return false;
    return std::remove(path.c_str()) == 0;
}

bool StateFileStorage::fileExists()
{
    // A save asked for before counts as written.
    waitForWrites();
    return pathExists(getFilePath());
}

// One hook serves every storage in the process; a write already under way keeps the hook it
// loaded.
void StateFileStorage::setWriteHookForTests(WriteHook hook)
{
    s_writeHook.store(hook);
}
