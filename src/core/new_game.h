#pragma once
// The new-game defaults, applied at every start until the first-run setup is done (a language chosen
// and a name confirmed), and the season reset of a profile that carries no season mark.
#include "core/initialization.h"
#include "platform/engine/component.h"

class New_Game : public engine::component, public Initialization {
  public:
    // Starting weights of the chest bonus rolls.
    static constexpr int base_chest_chance[10] = {71979, 4000, 2000, 1000, 500, 352, 174, 3000, 8000, 9000};

    void Init() override;
    // The season reset: once per profile without the season mark (pass_5).
    void New_Pass();
};
