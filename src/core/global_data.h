#pragma once
// Process-wide flags.
struct GlobalData {
    // The menu scene has finished its start-up; set once and never cleared.
    static inline bool start_game = false;
    // An advertisement is on screen.
    static inline bool ads = false;
};
