#pragma once
// Turns moments of play heard on the bus into analytics events by name: the ad prize taken, doubled
// mini-game rewards, chests bought, the chest mini-game, milestone pass rewards, the pass bought and
// the mini-game opened. It sends nothing about the player. Lives on the kept holder for the whole run,
// so it hears the menu and every mini-game scene.
#include <string>

#include "core/type_reward.h"
#include "platform/engine/component.h"

class AnalyticsEvent : public engine::component {
  public:
    void on_created() override;

    void AdsReward(int n);
    void MiniGameX2();
    void BuyChest(int n);
    void ChestMiniGame();
    void PassReward(bool paid, int id);
    void BuyPass(Type_Reward t, int count);
    void OpenMiniGame();

  private:
    static void send(const std::string& name);
};
