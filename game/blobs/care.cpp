// Care: what blobs eat and leave behind, and the facilities that look after
// them. Each kind (or family) lives in its own care_*.cpp file.
#include "game/kinds.h"

namespace bt {

void register_food_kinds(World& w);           // care_food.cpp
void register_food_bush_kinds(World& w);      // care_food_bush.cpp
void register_poop_kinds(World& w);           // care_poop.cpp
void register_poop_cleaner_kinds(World& w);   // care_poop_cleaner.cpp
void register_hospital_kinds(World& w);       // care_hospital.cpp

void register_care_kinds(World& w) {
    register_food_kinds(w);
    register_food_bush_kinds(w);
    register_poop_kinds(w);
    register_poop_cleaner_kinds(w);
    register_hospital_kinds(w);
}

}  // namespace bt
