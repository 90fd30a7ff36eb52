#pragma once

class CGameLayer;

// The battle layer of the running scene, or null when no battle runs.
CGameLayer* runningBattleLayer();
