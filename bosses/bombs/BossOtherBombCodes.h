#pragma once

/// What the boss's side and the bomb handler tell a bomb's current state.
namespace BossOtherBombEvent
{
constexpr int Damage = 0;
constexpr int BeBorn = 1;
constexpr int FlyTo = 2;
constexpr int Stand = 3;
constexpr int Explode = 4;
} // namespace BossOtherBombEvent

/// The ids a bomb's states answer with (saved as "State"); being born and standing share 4.
namespace BossOtherBombStateId
{
constexpr int Fly = 0;
constexpr int Death = 1;
constexpr int Explode = 2;
constexpr int Birth = 4;
constexpr int Stand = 4;
constexpr int None = 5;
} // namespace BossOtherBombStateId

/// The bomb's object type id.
constexpr int kBossOtherBombType = 195;
