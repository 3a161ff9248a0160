/*
 * Pairs a JSON state with the key pointer passed alongside it.
 */
#include "app/state/ObjectState.h"

ObjectState::ObjectState(const Json::Value& state, const std::string* key)
    : _state(state)
    , _key(key)
{
}
