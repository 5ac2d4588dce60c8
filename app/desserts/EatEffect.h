// The backdrop of the celebration after a dessert is eaten. Each dessert has its own, which repeats the player's
// choices: the fruits, the colours of the juice, the creams.
#pragma once

namespace pellora {

class QoLayerJson;
struct MiniGameInfo;

/// It has the clips "EffectIn", "EffectIdle" and "EffectOut". Where the record holds no choice, it stays as drawn.
QoLayerJson* createEatEffect(const MiniGameInfo& record);

}
