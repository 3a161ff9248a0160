/*
 * Changes the pace of a wrapped interval action by passing a reshaped time to its update().
 * Creation retains the inner action and copies its duration; starting and stopping are forwarded
 * to it, and each subclass supplies its own curve. The curves map 0 to 0 and 1 to 1 for a positive
 * rate, so the inner action begins and ends in the same state as without the ease. Cloning and
 * reversing build a new ease around a cloned or reversed inner action, and give null when the
 * inner action cannot supply one.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"
#include "engine/math/MathUtil.h"

#include <cmath>

namespace engine {

namespace {
// Takes over the newly allocated ease: it is autoreleased on success and deleted on failure, so
// create() returns null for a null action.
template <class T>
T* make(T* ease, ActionInterval* action)
{
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

template <class T>
T* makeRate(T* ease, ActionInterval* action, float rate)
{
    if (ease->initWithAction(action, rate)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// With this value the back curves pass their end points by about 0.1, reached at t near 0.42 for
// EaseBackIn and 0.58 for EaseBackOut.
constexpr float kBackOvershoot = 1.70158f;
} // namespace

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (action == nullptr) {
        log("ActionEase: null action");
        return false;
    }
    // The duration is read once, so changing the inner action's duration later does not alter the
    // ease.
    initWithDuration(action->getDuration());
    _inner = action;
    // The inner action is usually autoreleased, so without this reference it could be freed while
    // the ease still uses it.
    _inner->retain();
    return true;
}

ActionEase::~ActionEase()
{
    // The inner pointer is still null when initialisation failed, hence the null-tolerant release.
    CC_SAFE_RELEASE(_inner);
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The inner action is the one that changes the node, so it needs the target before the first
    // update.
    _inner->startWithTarget(target);
}

void ActionEase::stop()
{
    // Stops in the opposite order to starting: the inner action first, then the ease's own target
    // is cleared.
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    _inner->update(t);
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate)
{
    if (!ActionEase::initWithAction(action)) {
        return false;
    }
    // The rate is stored as given. EaseOut::update and the reverse of EaseIn and EaseOut divide by
    // it, so it must not be zero there.
    _rate = rate;
    return true;
}

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    return makeRate(new EaseIn(), action, rate);
}

void EaseIn::update(float t)
{
    // With rate 2, t = 0.5 becomes 0.25.
    _inner->update(std::pow(t, _rate));
}

EaseIn* EaseIn::clone() const
{
    ActionInterval* inner = _inner->clone();
    return inner ? create(inner, _rate) : nullptr;
}

EaseRateAction* EaseIn::reverse() const
{
    ActionInterval* inner = _inner->reverse();
    // EaseOut uses 1/rate as its exponent, so inverting the rate keeps the curve: rate 2 becomes
    // an EaseOut of rate 0.5, whose exponent is again 2.
    return inner ? static_cast<EaseRateAction*>(EaseOut::create(inner, 1.0f / _rate)) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return makeRate(new EaseOut(), action, rate);
}

void EaseOut::update(float t)
{
    // With rate 2, t = 0.25 becomes 0.5.
    _inner->update(std::pow(t, 1.0f / _rate));
}

EaseOut* EaseOut::clone() const
{
    ActionInterval* inner = _inner->clone();
    return inner ? create(inner, _rate) : nullptr;
}

EaseRateAction* EaseOut::reverse() const
{
    ActionInterval* inner = _inner->reverse();
    return inner ? static_cast<EaseRateAction*>(EaseIn::create(inner, 1.0f / _rate)) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    return makeRate(new EaseInOut(), action, rate);
}

void EaseInOut::update(float t)
{
    // Each half of the time is scaled to its own unit range. With rate 2, t = 0.25 gives 0.125 and
    // t = 0.75 gives 0.875; both branches meet at 0.5.
    t *= 2.0f;
    if (t < 1.0f) {
        _inner->update(0.5f * std::pow(t, _rate));
    } else {
        _inner->update(1.0f - 0.5f * std::pow(2.0f - t, _rate));
    }
}

EaseInOut* EaseInOut::clone() const
{
    ActionInterval* inner = _inner->clone();
    return inner ? create(inner, _rate) : nullptr;
}

EaseInOut* EaseInOut::reverse() const
{
    ActionInterval* inner = _inner->reverse();
    // The curve is symmetric about its middle, so the same ease and rate serve the reversed
    // action.
    return inner ? create(inner, _rate) : nullptr;
}

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    return make(new EaseBackOut(), action);
}

void EaseBackOut::update(float t)
{
    t -= 1.0f;
    // The result can exceed 1, so the inner action must accept that: t = 0.5 gives about 1.088.
    _inner->update(t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f);
}

EaseBackOut* EaseBackOut::clone() const
{
    ActionInterval* inner = _inner->clone();
    return inner ? create(inner) : nullptr;
}

ActionEase* EaseBackOut::reverse() const
{
    ActionInterval* inner = _inner->reverse();
    return inner ? static_cast<ActionEase*>(EaseBackIn::create(inner)) : nullptr;
}

EaseBackIn* EaseBackIn::create(ActionInterval* action)
{
    return make(new EaseBackIn(), action);
}

void EaseBackIn::update(float t)
{
    // The result is negative early on: t = 0.5 gives about -0.088.
    _inner->update(t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot));
}

EaseBackIn* EaseBackIn::clone() const
{
    ActionInterval* inner = _inner->clone();
    return inner ? create(inner) : nullptr;
}

ActionEase* EaseBackIn::reverse() const
{
    ActionInterval* inner = _inner->reverse();
    return inner ? static_cast<ActionEase*>(EaseBackOut::create(inner)) : nullptr;
}

EaseQuinticActionIn* EaseQuinticActionIn::create(ActionInterval* action)
{
    return make(new EaseQuinticActionIn(), action);
}

void EaseQuinticActionIn::update(float t)
{
    // Halfway through the time the result is only 0.03125.
    _inner->update(t * t * t * t * t);
}

EaseQuinticActionIn* EaseQuinticActionIn::clone() const
{
    ActionInterval* inner = _inner->clone();
    return inner ? create(inner) : nullptr;
}

ActionEase* EaseQuinticActionIn::reverse() const
{
    ActionInterval* inner = _inner->reverse();
    return inner ? static_cast<ActionEase*>(EaseQuinticActionOut::create(inner)) : nullptr;
}

EaseQuinticActionOut* EaseQuinticActionOut::create(ActionInterval* action)
{
    return make(new EaseQuinticActionOut(), action);
}

void EaseQuinticActionOut::update(float t)
{
    // Shifting t to [-1, 0] mirrors the quintic start; the odd power keeps the sign, so t = 0.5
    // gives 1 - 0.03125 = 0.96875.
    t -= 1.0f;
    _inner->update(t * t * t * t * t + 1.0f);
}

EaseQuinticActionOut* EaseQuinticActionOut::clone() const
{
    ActionInterval* inner = _inner->clone();
    return inner ? create(inner) : nullptr;
}

ActionEase* EaseQuinticActionOut::reverse() const
{
    ActionInterval* inner = _inner->reverse();
    return inner ? static_cast<ActionEase*>(EaseQuinticActionIn::create(inner)) : nullptr;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    return make(new EaseSineInOut(), action);
}

void EaseSineInOut::update(float t)
{
    // Half a cosine wave turned into a rise from 0 to 1: t = 0.25 gives about 0.146 and t = 0.5
    // gives 0.5.
    _inner->update(-0.5f * (std::cos(MATH_PI * t) - 1.0f));
}

EaseSineInOut* EaseSineInOut::clone() const
{
    ActionInterval* inner = _inner->clone();
    return inner ? create(inner) : nullptr;
}

EaseSineInOut* EaseSineInOut::reverse() const
{
    ActionInterval* inner = _inner->reverse();
    return inner ? create(inner) : nullptr;
}

} // namespace engine
