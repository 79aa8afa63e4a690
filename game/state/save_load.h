#pragma once

#include <string>

#include "game/game.h"

namespace bt {

class SaveLoad : public GameEntity {
public:
    enum class Timer { store };

    void on_create() override;
    void on_timer(TimerSlot slot) override;
    // Writes the roster file now.
    void store();

private:
    // Returns how many blobs it restored.
    int restore();
    void keep_aside(const std::string& why);
};

}  // namespace bt
