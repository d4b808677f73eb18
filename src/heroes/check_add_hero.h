#pragma once
// Whether the player owns a hero, for the reward granter and the shop's hero offers.
class Check_Add_Hero {
  public:
    static bool Check_Hero(int id);
};
