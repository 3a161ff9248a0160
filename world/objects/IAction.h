#pragma once

/// Something another object can switch on and off (lights, mechanisms a checkpoint starts).
class IAction
{
public:
	virtual ~IAction() = default;
	virtual bool start() = 0;
	virtual bool stop() = 0;
};
