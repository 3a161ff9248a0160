#include "platform/steam/StoreClient.h"

#include "platform/steam/LocalStoreClient.h"

namespace steam {

namespace {
StoreClient* s_current = nullptr;
}

StoreClient* StoreClient::getCurrent()
{
    return s_current != nullptr ? s_current : LocalStoreClient::getInstance();
}

void StoreClient::setCurrent(StoreClient* client)
{
    s_current = client;
}

} // namespace steam
