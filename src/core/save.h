#pragma once
// The save store: holds the one live profile and keeps it in two stored copies (the preference entry
// "Save" and the file "Save.json" in the private data directory). Lives on the holder for the run.
#include <functional>
#include <string>

#include "core/initialization.h"
#include "core/save_json.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

class Save : public engine::component, public Initialization {
  public:
    static inline Save_json save;  // the live profile
    std::string save_json;         // the document last read from or written to the preference store
    // What a panel holds for the player but has not written into the live profile yet (a chest being
    // revealed): every save adds it to the document it writes, so a stop mid-reveal loses nothing.
    static inline std::function<void(Save_json&)> unsaved_holdings;
    // A change that has no save occasion on the bus but must outlive a crash (the player's answer to
    // the review question) raises this, and the profile is written at once.
    static inline engine::Event<> save_now_event;

    void on_created() override;
    void on_destroyed() override;
    void on_application_pause(bool paused) override;
    void on_application_quit() override;

    void Init() override;
    void Load_game();
    void Save_game();
};
