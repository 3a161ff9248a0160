/*
 * Opens the player editor on a world object that is the Player, filling it from the live figures
 * and writing back through the same binding.
 */
#include "debug/editor/player/PlayerEditViewFactory.h"

#include "debug/editor/player/PlayerEditBinding.h"
#include "debug/editor/player/PlayerEditView.h"
#include "player/Player.h"

namespace
{
Player* asPlayer(void* item)
{
    return dynamic_cast<Player*>(static_cast<WorldObject*>(item));
}
} // namespace

bool PlayerEditViewFactory::accepts(void* item)
{
    return asPlayer(item) != nullptr;
}

ItemEditView* PlayerEditViewFactory::create(void* item)
{
    Player* player = asPlayer(item);
    if (player == nullptr)
        return nullptr;
    auto* view = new PlayerEditView(readPlayerEditValues(player));
    // The player must outlive this callback; a false result reports a refused save.
    view->setter = [player](PlayerEditValues* values) { return applyPlayerEditValues(player, *values); };
    return view;
}
