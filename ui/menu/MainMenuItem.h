#pragma once

#include "ui/menu/LabelMenuItem.h"

// A caption of the main menu: a gentler pulse than the developer list, greyed while focused.
class MainMenuItem final : public LabelMenuItem
{
public:
	using LabelMenuItem::LabelMenuItem;

	void focus(std::function<void()> done) override;
	void unfocus() override;
};
