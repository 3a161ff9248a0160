#pragma once

#include "app/state/IStateble.h"

#include <memory>
#include <string>

class StateFileStorage;

// The process log: one text that grows by a message at a time and is rewritten whole
// (plain, "log.qlxLog" in the writable folder) after every message.
class Logger final : public IStateble
{
public:
    /// Created by the first call (on the main thread, before any worker runs).
    static Logger* getInstance();
    /// Frees the logger; the next message makes a new one (tests).
    static void destroyInstance();
    /// The last step of the shut-down: frees the logger after its last write. Messages that come
    /// later (exit-time destruction, a worker still finishing) go to stderr only, so neither the
    /// log nor the save folder is written again. destroyInstance opens the log again.
    static void shutDown();

    Logger();
    ~Logger() override;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    /// Appends the message and "-->" and rewrites the file (after shutDown: prints it). Safe from
    /// any thread.
    void log(const std::string& message);
    /// The whole text so far.
    std::string getText();
    StateFileStorage* getStorage() const { return _storage.get(); }

    const std::string& getStateKey() override;
    ObjectState* save() override;
    bool load(ObjectState* state) override;
    bool isStateSaved() override { return true; }
    bool hasPhysicsState() override { return false; }

private:
    std::unique_ptr<StateFileStorage> _storage;
    std::string _stateKey;
    std::string _text;
    /// Appending and saving happen together so a message is never cut or reordered. Held by
    /// pointer so that the many sources that log need not read <mutex>.
    struct Lock;
    std::unique_ptr<Lock> _lock;
};
