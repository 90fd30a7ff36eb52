#pragma once

#include "engine/Layer.h"

class CLevelLayer : public vx::Layer {
  public:
    bool init() override;
};
