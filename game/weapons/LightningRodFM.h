#pragma once
#include "weapons/FireManager.h"

#include <vector>

namespace cf {

class Monster;

// The lightning rod: a volley of `amount` bolts from the sky. With a
// firepit on screen every bolt strikes one target (the firepit, or the
// nearest monster when it is at least as near); otherwise each bolt strikes
// a different random monster well inside the screen until they run out.
// Active 0.5 s per volley.
class LightningRodFM : public FireManager {
public:
    void fireToNearest() override;

private:
    void fire(std::vector<Monster*>& list);
};

} // namespace cf
