#pragma once

#include "ui/menu/BaseSpineAnimationMenu.h"

#include <functional>

class DialogResource;

/// The answer last given to a confirmation box.
enum ConfirmAnswer : int
{
	ConfirmAnswerYes = 0,
	ConfirmAnswerNo = 1,
	ConfirmAnswerUnanswered = 3,
};

// The menus' yes/no question: a board with a Yes and a No side, the question written over it.
class ConfirmMessage final : public BaseSpineAnimationMenu
{
public:
	/// Built hidden and deaf on parent; open brings it up.
	explicit ConfirmMessage(engine::Node* parent);
	/// Takes the board off its parent and deletes the menu.
	~ConfirmMessage() override;

	/// Writes the question, keeps the answers' actions, focuses selectedIndex (0 Yes, 1 No) and shows.
	void open(DialogResource* dialog, int selectedIndex, std::function<void()> yes, std::function<void()> no);
	/// The dialog's first item as the title, its text items as the lines below it.
	void setMessage(DialogResource* dialog);
	void show() override;
	void hide() override;

	ConfirmAnswer getAnswer() const { return static_cast<ConfirmAnswer>(answer); }
	skeleton::SkeletonAnimation* getSkeleton() const { return skeleton; }

	std::function<void()> onHidden;
	std::function<void()> onShown;
	/// The last answer given; open does not reset it.
	int answer = ConfirmAnswerUnanswered;
	std::function<void()> onYes;
	std::function<void()> onNo;
};
