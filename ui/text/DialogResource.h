#pragma once

#include "ui/text/ResourceItemContainer.h"

// One dialog of a dialog file: its name and its items in file order.
class DialogResource final : public ResourceItemContainer
{
public:
	using ResourceItemContainer::ResourceItemContainer;
};
