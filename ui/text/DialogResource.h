#pragma once

#include "text/ResourceItemContainer.h"

// One dialog of a dialog file: its name and its items in file order.
class DialogResource final : public ResourceItemContainer
{
public:
	using ResourceItemContainer::ResourceItemContainer;
};
