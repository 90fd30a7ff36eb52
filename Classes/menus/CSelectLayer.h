#pragma once

#include "engine/Layer.h"

class CSelectLayer : public vx::Layer {
  public:
    bool init() override;
};
