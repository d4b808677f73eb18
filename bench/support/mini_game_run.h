#pragma once
// The mini-game benchmarks' game: booted onto its menu, from where a mini-game scene is opened as the
// chooser opens it, and opened anew whenever its game has ended, so that a long benchmark measures
// play and not a result panel.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "headless_game.h"

namespace bench {

class mini_game_run : public harness::menu_game {
  public:
    explicit mini_game_run(const std::string& name) : harness::menu_game(name) {}

    // Opens Mini_game_N and runs its first `frames` frames (the first second and a half: a course
    // hero's rest); false when the scene did not open.
    bool open(int number, int frames = 90);
    // The game has ended (or there is no game).
    bool over();
    // Runs `iteration` once per benchmark iteration in Mini_game_N, already open; whenever the game
    // has ended the scene is opened anew, untimed.
    void play(benchmark::State& state, int number, const std::function<void()>& iteration);
};

// A frame of a mini-game left to itself, three seconds in: its update and its drawing by the software
// renderer at the window's default size (540 x 960). The argument: the scene's number.
void mini_game_frame(benchmark::State& state);

}  // namespace bench
