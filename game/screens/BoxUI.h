#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
struct Sprite;
}

namespace cf {

// Where the treasure box screen is: falling in, landed (waiting for the open
// tap), opening, awards shown (waiting for the close tap).
enum class BoxUIStatus : int32_t { BoxDrop = 0, BoxDropEnd = 1, BoxOpen = 2, BoxOpenEnd = 3 };

struct BaseWeaponInfo;
class BoxUIEffect;
class BoxUIGrid;

// The treasure box screen: a picked-up box pauses the run, drops in, opens
// at the first tap (awards drawn, gold counting up, sparks rising over a
// brightening background), shows one, three or five awards, and at the
// second tap closes, resumes the run and grants every award and the gold.
// Lives for the whole process.
class BoxUI : public eng::Component {
public:
    static BoxUI* instance() { return _instance.get(); }
    static constexpr float kDropSeconds = 1.0f;
    static constexpr float kOpenSeconds = 5.0f;
    static constexpr float kEffectInterval = 0.1f;
    static constexpr float kGoldStep = 0.4f; // per frame of the count-up
    static constexpr int32_t kBigPurseGold = 100;

    // Editor-set.
    eng::Ref<eng::SkeletonAnimation> anim, goldAnim, goldBlinkAnim;
    const eng::Template* gridTemplate = nullptr;
    eng::Ref<eng::Button> btn;
    eng::Ref<eng::Text> btnText; // the button's caption, one per face
    std::vector<std::string> btnCaptionList;
    eng::Ref<eng::Image> titleImg;
    eng::Ref<eng::Image> bgImg;
    std::vector<const eng::Sprite*> btnSpriteList;
    std::vector<eng::Ref<eng::GameObject>> posTranList;
    eng::Ref<eng::GameObject> gridContent; // where the award cells live (else the screen itself)
    eng::Ref<eng::GameObject> effectContent;
    const eng::Template* effectTemplate = nullptr;
    eng::Ref<eng::Text> goldText;
    eng::Ref<eng::Image> goldIcon;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void open(const Payload& o);
    void click();
    void close(const Payload& o);
    static void removeEffect(BoxUIEffect* effect);

    BoxUIStatus status() const { return _status; }
    bool isOpen() const { return _open; }
    const std::vector<const BaseWeaponInfo*>& awards() const { return _list; }
    int32_t gold() const { return _gold; }
    const std::vector<eng::Ref<BoxUIGrid>>& grids() const { return _gridList; }
    static size_t effectsInFlight() { return effectList().size(); }
    static size_t effectsPooled() { return effectWaitUseList().size(); }
    // The names the box animation plays for N awards: show, loop, idle + N.
    static std::string animName(const char* stem, size_t awardCount);

private:
    void openNow();
    void setStatus(BoxUIStatus v);
    void dropBox();
    void openBox();
    void reveal();
    void showGrid();
    void createGG(const BaseWeaponInfo* info, size_t total, size_t index);
    eng::Vec3 getGridTargetPos(size_t total, size_t index) const;
    void getAward();
    void showTitle(bool shown);
    void showGold(bool shown);
    void checkGold();
    void showOpenAnim();
    void createEffect();
    BoxUIEffect* createEffectPop();
    void clearEffect();
    void showBgFadeInAnim();
    void resetBg();
    void setFace(size_t index);
    void disableCanCreateEffect() { _canCreateEffect = false; }

    static std::vector<eng::Ref<BoxUIEffect>>& effectList();
    static std::vector<eng::Ref<BoxUIEffect>>& effectWaitUseList();

    static inline eng::Ref<BoxUI> _instance;
    BoxUIStatus _status = BoxUIStatus::BoxDrop;
    std::vector<eng::Ref<BoxUIGrid>> _gridList;
    std::vector<const BaseWeaponInfo*> _list;
    int32_t _gold = 0;
    bool _canShowGoldAnim = false;
    float _tmpGold = 0.0f;
    float _time = 0.0f;
    bool _canCreateEffect = false;
    bool _open = false;
    // Counts openings: a delayed step of an earlier box does nothing.
    uint32_t _opening = 0;
    int _pending = 0; // boxes picked up while one was open

    Subscriptions _subscriptions;
};

} // namespace cf
