/*
 * Keeps one process-wide client pointer, which getCurrent reads afresh on each call.
 */
#include "platform/steam/StoreClient.h"

#include "platform/steam/LocalStoreClient.h"

namespace steam {

namespace {
StoreClient* s_currentClient = nullptr;
}

StoreClient* StoreClient::getCurrent()
{
    return s_currentClient != nullptr ? s_currentClient : LocalStoreClient::getInstance();
}

void StoreClient::setCurrent(StoreClient* client)
{
    // Only the address is kept, so replace a client here before destroying it.
    s_currentClient = client;
}

} // namespace steam
