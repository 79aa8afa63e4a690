// Fights as the blobs see them: the enemy kinds a blob chases and touches,
// and the enemy's `hp`, which a touching blob lowers.
#pragma once

#include <array>
#include <string_view>

#include "game/game.h"

namespace bt {

// One member of the enemy family.
struct EnemyKind {
    std::string_view kind;
};

// Bosses come last: a blob heads for each kind in this order, so the later
// heading wins.
inline constexpr std::array<EnemyKind, 3> kEnemyKinds = {{
    {.kind = "blob_enemy_1"},
    {.kind = "blob_boss_1"},
    {.kind = "blob_boss_2"},
}};

// An enemy or boss. Its behaviour comes with fights; the blobs rely only on
// `hp`.
class Enemy : public GameEntity {
public:
    explicit Enemy(const EnemyKind& row) : row_(row) {}

    double hp = 0;

protected:
    const EnemyKind& row_;
};

}  // namespace bt
