#pragma once

#include "engine/Layer.h"

class CMainUILayer : public vx::Layer {
  public:
    bool init() override;
};
