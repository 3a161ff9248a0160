/*
 * Gathers messages into one growing text and has its storage write that text after each message.
 * log() appends and then asks the storage to save, and save() hands over the text as state. After
 * shutDown a newly made instance has no storage, so its messages go to stderr.
 */
#include "app/services/Logger.h"

#include "app/state/StateFileStorage.h"
#include "app/state/ObjectState.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

namespace
{
const std::string kLogStateKey = "log";
const std::string kLogExtension = ".qlxLog";

Logger* s_instance = nullptr;
bool s_shutDown = false;
} // namespace

Logger* Logger::getInstance()
{
    if (!s_instance)
    {
        s_instance = new Logger();
        if (s_shutDown)
            s_instance->_storage.reset();
    }
    return s_instance;
}

void Logger::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
    s_shutDown = false;
}

void Logger::shutDown()
{
    delete s_instance;
    s_instance = nullptr;
    s_shutDown = true;
}

struct Logger::Lock
{
    std::recursive_mutex mutex;
};

Logger::Logger()
    : _stateKey(kLogStateKey)
    , _text("Log:")
    , _lock(std::make_unique<Lock>())
{
    _storage = std::make_unique<StateFileStorage>(this);
    _storage->setExtension(kLogExtension);
    _storage->setPlain(true);
    _storage->setReportFailures(false);
}

Logger::~Logger()
{
    // The storage was given this logger and is declared first, so by default it would be destroyed
    // last, after the text and the lock. Dropping it here keeps both alive until it is gone.
    _storage.reset();
}

void Logger::log(const std::string& message)
{
    // Held across the save so the document queued last always holds every earlier message.
    std::lock_guard<std::recursive_mutex> guard(_lock->mutex);
    _text += message;
    // Messages "a" and "b" leave the text as "Log:a-->b-->".
    _text += "-->";
    if (_storage)
        _storage->save();
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}

std::string Logger::getText()
{
    std::lock_guard<std::recursive_mutex> guard(_lock->mutex);
    return _text;
}

const std::string& Logger::getStateKey()
{
    return _stateKey;
}

ObjectState* Logger::save()
{
    std::lock_guard<std::recursive_mutex> guard(_lock->mutex);
    Json::Value state(Json::objectValue);
    state["Messages"] = _text;
    return new ObjectState(state, &_stateKey);
}

bool Logger::load(ObjectState* state)
{
    (void)state;
    // Nothing is read back, so a new logger starts again from "Log:".
    return true;
}
