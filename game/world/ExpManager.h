#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace cf {

class GameManager;

// The HUD's experience bar and level number: the fill slides sideways by
// its own width (empty at -width, full at 0).
class ExpManager : public eng::Component {
public:
    static ExpManager* instance() { return _instance.get(); }

    // Editor-set: the fill rectangle (a RectTransform or a plain object) and
    // the label that shows the level.
    eng::Ref<eng::GameObject> bar;
    std::function<void(const std::string&)> levelText;
    eng::Ref<GameManager> gameManager;
    float moveDis = 0.0f;
    int32_t dB = 5; // not read

    void start() override;
    void onDestroy() override;

    void resetData(const Payload& o);
    void updateBar(const Payload& percentValue);
    void updateLevel(const Payload& levelValue);
    const std::string& shownLevel() const { return _shownLevel; }
    // The fill fraction last drawn.
    float shownFill() const { return _shownFill; }

private:
    void setLevelText(const std::string& text);
    static inline eng::Ref<ExpManager> _instance;
    Subscriptions _subscriptions;
    std::string _shownLevel;
    float _shownFill = 0.0f;
};

} // namespace cf
