#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IStateble;
class ObjectState;
class ThreadPool;

/// A state key an owner keeps: a copy of the text.
std::string makeStateKey(const std::string& text);
/// name + "_" + number (with its sign): the key of world objects and level saves.
std::string makeGuid(const std::string& name, int number);
/// Writable folder + name + extension, plus "_debug" under the debug switch.
std::string makeStateFilePath(const std::string& name, const std::string& extension);
/// A state file's text: as stored under the debug switch, otherwise deciphered.
std::string readStateFileText(const std::string& path);
/// The text as written: enciphered unless the debug switch or plain is set.
std::string encipherStateText(const std::string& text, bool plain);
/// A state file's text from its bytes as stored: as they are under the debug switch, otherwise
/// deciphered.
std::string decipherStateText(std::string stored);

// One owner's state file: the states of its registered objects, each under its key.
// Saving gathers the states on the caller's thread and writes on the storage's own worker.
class StateFileStorage final
{
public:
    explicit StateFileStorage(IStateble* owner);
    /// Finishes the writes still queued.
    ~StateFileStorage();
    StateFileStorage(const StateFileStorage&) = delete;
    StateFileStorage& operator=(const StateFileStorage&) = delete;

    void addObject(IStateble* object);

    void setExtension(const std::string& extension) { _extension = extension; }
    const std::string& getExtension() const { return _extension; }
    /// Plain files are written without the cipher (the log).
    void setPlain(bool plain) { _plain = plain; }
    bool isPlain() const { return _plain; }
    /// The log turns this off so a failed write of its own file does not log again.
    void setReportFailures(bool report);

    std::string getFilePath() const;

    /// Collects the states now and queues the write; returns at once.
    void save();
    /// Runs on the saving thread after each save that had states to write (a level notes its
    /// checkpoints by it).
    std::function<void()> savedHook;
    /// Records of every object that saves (the caller owns them).
    std::vector<ObjectState*> collectStates();
    /// Restores every registered object from the file; false when there is no file.
    /// Like removeFile and fileExists, it first waits for the writes already queued.
    bool load();
    /// What load does once it has the file's bytes as stored (the source names them in the log).
    void loadStored(const std::string& stored, const std::string& source);
    /// Reads a file into records by key (the caller owns them).
    std::map<std::string, ObjectState*> readStates(const std::string& path);
    /// The same from a file's bytes as stored, already in memory.
    std::map<std::string, ObjectState*> readStoredStates(const std::string& stored, const std::string& source);
    /// Gives every registered object from the first-th on its record of the map, when there is
    /// one: the physics state first, then the logical state. The records stay the caller's.
    void applyStates(const std::map<std::string, ObjectState*>& records, size_t first = 0);
    /// How many objects are registered, the owner included.
    size_t getObjectCount() const { return _objects.size(); }
    bool removeFile();
    bool fileExists();
    /// Blocks until every write queued so far is on disk.
    void waitForWrites();

    /// Called after the temporary file is written and before it replaces the state file;
    /// answering false abandons the write (tests use it to stand for a crash mid-write).
    using WriteHook = bool (*)(const std::string& temporaryPath);
    static void setWriteHookForTests(WriteHook hook);

    struct PendingWrite;

private:
    std::string _stateKey;
    std::vector<IStateble*> _objects;
    std::string _extension = ".cp";
    std::unique_ptr<ThreadPool> _pool;
    bool _plain = false;
    std::shared_ptr<PendingWrite> _pending;
};
