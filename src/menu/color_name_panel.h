#pragma once
// Twelve name colours, each shown as the player's name in that colour; the stored one is highlighted.
#include <array>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

class Color_Name_Panel : public engine::component {
  public:
    static constexpr int choice_count = 12;
    static constexpr engine::color normal_color{0.3137255f, 0.34901962f, 0.43529412f, 1};
    static constexpr engine::color highlight_color{1, 0.4862745f, 0, 1};

    engine::game_object* mass = nullptr;  // the parent of the colour buttons
    std::array<engine::ui::image*, choice_count> button_mass{};
    std::array<engine::ui::text*, choice_count> name_mass{};

    void on_created() override;

    void Show_Name();
    void New_Color(engine::ui::text* new_color);

    // The stored colour matches a choice when the squared channel differences sum below this.
    static bool Same_color(const engine::color& a, const engine::color& b);
};
