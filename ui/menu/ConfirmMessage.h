#pragma once

#include "ui/menu/BaseSpineAnimationMenu.h"

#include <functional>

class DialogResource;

/// The answer a confirmation box got last.
enum ConfirmAnswer : int
{
	ConfirmAnswerYes = 0,
	ConfirmAnswerNo = 1,
	ConfirmAnswerUnanswered = 3,
};

// The yes/no question box of the menus: a board with the question's lines and two answers.
class ConfirmMessage final : public BaseSpineAnimationMenu
{
public:
	/// Built hidden and deaf in parent; open brings it up.
	explicit ConfirmMessage(engine::Node* parentNode);
	~ConfirmMessage() override;

	/// Shows the dialog's text and takes the keys on the answer of selectedIndex (0 Yes, 1 No).
	void open(DialogResource* dialog, int selectedIndex, std::function<void()> yes, std::function<void()> no);
	void setMessage(DialogResource* dialog);
	void show() override;
	void hide() override;

	std::function<void()> onHidden;
	std::function<void()> onShown;
	int answer = ConfirmAnswerUnanswered;
	std::function<void()> onYes;
	std::function<void()> onNo;
};
