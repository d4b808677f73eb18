#pragma once
// A chest's rolled content as JSON, for `dump chest` (tests, and players' bug reports): the main and
// the bonus items in reveal order, and the profile weights before and after the roll.
#include <string>

#include "rewards/chest_roll.h"

std::string chest_dump_text(const chest_roll::content& c);
