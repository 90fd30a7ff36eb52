#include "player/CPlayerSprite.h"

// The main gun. It fires nothing yet: the volleys and their patterns per plane and power level go here.
void CPlayerSprite::fireBullet(float /*dt*/) {}
