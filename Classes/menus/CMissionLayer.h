#pragma once

#include "engine/Layer.h"

class CMissionLayer : public vx::Layer {
  public:
    bool init() override;
};
