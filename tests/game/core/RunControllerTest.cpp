/*
 * Drives the run controller and level clock through the real main scene, then checks a few
 * stand-alone helpers. The fixture points file access at a temporary folder, loads the scene, and
 * moves time on by ticking it in steps of a sixtieth of a second. What a run does is read back
 * from event listeners, from statistics held by the profile, from the analytics file and from the
 * scene objects themselves. The tests at the end skip the fixture, so they set up and undo
 * whatever engine state they need.
 */
#include "authored/AuthoredContent.h"
#include "core/Analytics.h"
#include "core/BuildFlags.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/LevelTimeManager.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Confiner2D.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace cf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One listener per event, so the journal says which event arrived.
template <GameEvent E>
struct Tap {
    // Points at a journal owned by the test. Several taps share it, so it also records the order
    // between different events.
    std::vector<std::string>* lines;
    const char* name;
    void hit(const Payload&) { lines->push_back(name); }
    // Registers this object's address on the bus, so a tap has to stay where it is once attached;
    // a moved or copied tap would not be the one called.
    void attach() { EventManager::instance().addListener(E, Listener::of<&Tap::hit>(this)); }
};

class RunControllerTest : public ::testing::Test {
protected:
    // The order matters. The folder override comes first so that files are looked up in the
    // temporary folder, the content is registered before the scene template is loaded from it, and
    // the two managers are fetched after the scene has been built and ticked once.
    void SetUp() override {
        eng::DataFolder::setOverride(dataDir.path());
        registerAuthoredContent();
        scene.instantiate(eng::Resources::load(kMainScenePath));
        scene.tick(kFrame);
        gm = GameManager::instance();
        clock = LevelTimeManager::instance();
    }
    // Runs before the members are destroyed, so the override is dropped while the temporary folder
    // still exists.
    void TearDown() override { eng::DataFolder::setOverride({}); }
    // Adding 0.5 rounds to the nearest whole frame: 0.15 s gives 9.5, cut to 9 frames. Without it
    // a product just under a whole number would lose a frame.
    void tickSeconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) scene.tick(kFrame);
    }
    // Names of the analytics events sent so far; every one carries the value 0.
    std::vector<std::string> analyticsEvents() {
        std::vector<std::string> names;
        // A file that cannot be read counts as empty, so a test that sent no analytics gets an
        // empty list instead of a parse error.
        std::istringstream text(eng::FileIO::readAllText(dataDir.path() / "analytics.jsonl").value_or(""));
        for (std::string line; std::getline(text, line);) {
            nlohmann::json entry = nlohmann::json::parse(line);
            // The file holds one JSON object per line, and records of other types are skipped.
            if (entry["type"] != "event") continue;
            EXPECT_EQ(entry["value"], 0) << line;
            names.push_back(entry["name"]);
        }
        return names;
    }
    SingleGameAchievementConditionStatisticsData& runStats() {
        return GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData();
    }

    // Declared first so that it is built before the other members and destroyed after them: the
    // scene goes, then the folder, then the context they ran in.
    eng::ScopedEngineContext context; // no profile, bus, analytics or templates of other tests
    testsupport::TempDir dataDir;
    eng::Scene scene;
    GameManager* gm = nullptr;
    LevelTimeManager* clock = nullptr;
    std::vector<std::string> lines;
};

TEST_F(RunControllerTest, PauseButtonOpensThePauseScreenThenPausesAndResumesOnTheSecondClick) {
    // Three taps on one journal show the order. The first click opens the pause screen before
    // pausing, while the second just resumes and does not raise OpenPauseUI again.
    Tap<GameEvent::OpenPauseUI> open{&lines, "OpenPauseUI"};
    Tap<GameEvent::GamePause> paused{&lines, "GamePause"};
    Tap<GameEvent::GameResume> resumed{&lines, "GameResume"};
    open.attach();
    paused.attach();
    resumed.attach();
    gm->clickPauseBtn();
    EXPECT_TRUE(gm->isPause());
    gm->clickPauseBtn();
    EXPECT_FALSE(gm->isPause());
    gm->setPause(true);
    gm->setPause(true); // raised again although nothing changes
    EXPECT_EQ(lines, (std::vector<std::string>{"OpenPauseUI", "GamePause", "GameResume", "GamePause", "GamePause"}));
}

// Looks at the run's content when StartGame arrives.
struct StartWatcher {
    // The result is kept in flags because the moment counts: looking after createGame returns
    // could not tell whether the world was there before StartGame was raised.
    GameManager* gm = nullptr;
    bool contentExisted = false;
    bool heroUnderContent = false;
    void onStart(const Payload&) {
        // The null check and the child count check guard the index childCount - 1, which has no
        // valid value for an empty map. A failed guard leaves the flag false.
        eng::GameObject* content = gm->curGameContent();
        contentExisted = content != nullptr;
        // The hero comes after the map's own objects.
        heroUnderContent =
            content && content->transform().childCount() > 0 &&
            content->transform().child(content->transform().childCount() - 1)->gameObject().compareTag("Player");
    }
};

TEST_F(RunControllerTest, CreateGameBuildsTheMapThenTheHeroThenRaisesStartGame) {
    StartWatcher watcher{gm};
    // Has to be registered before createGame, which raises StartGame before it returns.
    EventManager::instance().addListener(GameEvent::StartGame, Listener::of<&StartWatcher::onStart>(&watcher));
    gm->setMapId(MapId::Grassland);
    gm->setHeroId(HeroId::Hero2);
    gm->createGame();
    EXPECT_TRUE(watcher.contentExisted);
    EXPECT_TRUE(watcher.heroUnderContent);
    eng::Transform& map = gm->curGameContent()->transform();
    eng::GameObject* hero = &map.child(map.childCount() - 1)->gameObject();
    EXPECT_EQ(hero->name(), "Hero2");
    EXPECT_EQ(hero->transform().localPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(clock->inGame);

    // A second run ends the first instead of leaving its world behind.
    eng::Ref<eng::GameObject> firstRun(gm->curGameContent());
    gm->createGame();
    scene.tick(kFrame);
    EXPECT_FALSE(firstRun);
    ASSERT_NE(gm->curGameContent(), nullptr);
    hero = &gm->curGameContent()->transform().child(0)->gameObject();

    eng::Ref<eng::GameObject> content(gm->curGameContent());
    eng::Ref<eng::GameObject> heroRef(hero);
    // The controller forgets the content at once, so curGameContent is null straight away, while
    // the objects are checked after the next tick.
    gm->destroyCurGame();
    EXPECT_EQ(gm->curGameContent(), nullptr);
    scene.tick(kFrame);
    EXPECT_FALSE(content);
    EXPECT_FALSE(heroRef);
    gm->destroyCurGame(); // no run: nothing happens
}

TEST_F(RunControllerTest, CreateGameStartsFreshStatisticsAndUndoesTheTemplatesPlacement) {
    // Templates that come out moved, turned and scaled.
    eng::Resources::add("Map/map1", [](eng::Scene& s) {
        eng::GameObject* map = s.createObject("map1");
        map->transform().setLocalRotation(30.0f);
        return map;
    });
    eng::Resources::add("Hero/Hero2", [](eng::Scene& s) {
        eng::GameObject* body = s.createObject("Hero2");
        body->setTag("Player");
        body->transform().setLocalPosition({4, -3, 0});
        body->transform().setLocalRotation(45.0f);
        body->transform().setLocalScale({2, 2, 2});
        return body;
    });
    // Values that differ from a new run's, so a statistic that is not reset shows up. The level
    // goes from 9 to 1 and not to 0, because a hero starts at level 1.
    runStats().killMonsterAmount = 7; // left over from an earlier run
    runStats().survivalTime = 3;
    runStats().heroLevel = 9;
    gm->setMapId(MapId::Grassland);
    gm->setHeroId(HeroId::Hero2);
    gm->createGame();

    eng::GameObject* content = gm->curGameContent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->transform().position(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(content->transform().localRotation(), 0.0f);
    ASSERT_EQ(content->transform().childCount(), 1u);
    const eng::Transform& hero = *content->transform().child(0);
    EXPECT_EQ(hero.localPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(hero.localScale(), eng::Vec3::one());
    EXPECT_EQ(hero.localRotation(), 0.0f);

    EXPECT_EQ(runStats().killMonsterAmount, 0);
    EXPECT_EQ(runStats().survivalTime, 0);
    EXPECT_EQ(runStats().heroLevel, 1);
    EXPECT_EQ(runStats().heroId, HeroId::Hero2);
    EXPECT_EQ(runStats().mapId, MapId::Grassland);
}

TEST_F(RunControllerTest, CreateGameWithoutATableRowRefusesAndSaysSo) {
    // Capturing starts before createGame so that the refusal message is caught. A refused run
    // leaves no content and raises no StartGame.
    eng::LogCapture log;
    Tap<GameEvent::StartGame> started{&lines, "StartGame"};
    started.attach();
    gm->setHeroId(HeroId::Hero9); // has no row
    gm->createGame();
    EXPECT_EQ(gm->curGameContent(), nullptr);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(log.contains("cannot create a run"));
}

TEST_F(RunControllerTest, ClockReportsEachMinuteOnceAndStartsOverAfterGameOver) {
    gm->createGame();
    // The checks sit half a second away from a minute: 59.5 s is minute 0, 60.5 s is minute 1 and,
    // leaving out the pause, 120.5 s is minute 2. Small rounding in the summed frame times
    // therefore cannot move a check across the boundary.
    tickSeconds(59.5f);
    EXPECT_EQ(clock->m, 0);
    EXPECT_EQ(clock->clockText(), "00:59");
    tickSeconds(1.0f);
    EXPECT_EQ(clock->m, 1);
    gm->setPause(true);
    tickSeconds(70.0f); // paused: the clock stands still
    EXPECT_EQ(clock->m, 1);
    gm->setPause(false);
    tickSeconds(60.0f);
    EXPECT_EQ(clock->m, 2);
    EXPECT_EQ(runStats().survivalTime, 2);

    EventManager::instance().triggerEvent(GameEvent::GameOver);
    EXPECT_EQ(clock->clockText(), "00:00");
    EXPECT_FALSE(clock->inGame);
    // Outside a run the clock does not advance, so after five seconds of ticks the time can be
    // compared with exactly zero.
    tickSeconds(5.0f);
    EXPECT_EQ(clock->getTime(), 0.0f);
    gm->createGame();
    // The second run reports minute 1 afresh. Had the clock or the last reported minute carried
    // over, survivalTime would not be 1 or the final PlayMinute1 would be missing.
    tickSeconds(61.0f);
    EXPECT_EQ(runStats().survivalTime, 1);
    EXPECT_EQ(analyticsEvents(), (std::vector<std::string>{"PlayMinute1", "PlayMinute2", "PlayMinute1"}));
}

TEST_F(RunControllerTest, TheClockStartOverrideIsHonouredOnlyInADebugBuild) {
    // Must be set before createGame. In a debug build 90 s gives minute 1 and the text 01:30 after
    // one frame; otherwise the value is ignored and one frame's time has passed.
    gm->time = 90;
    gm->createGame();
    scene.tick(kFrame);
    if (kDebugBuild) {
        EXPECT_NEAR(clock->getTime(), 90.0f + kFrame, 1e-3f);
        EXPECT_EQ(clock->m, 1);
        EXPECT_EQ(clock->clockText(), "01:30");
    } else {
        EXPECT_NEAR(clock->getTime(), kFrame, 1e-5f);
        EXPECT_EQ(clock->m, 0);
    }
}

TEST_F(RunControllerTest, DelayedCallsRunDuringAPauseAndCancelledOnesNever) {
    // The delays must run on although the game is paused. Counted from here the checks fall at 0.1
    // s, 0.25 s and 0.65 s, around the due times of 0.2 s and 0.5 s.
    gm->setPause(true);
    // The callbacks capture these counters by reference, so each must have run or been cancelled
    // before the test returns.
    int fired = 0;
    int cancelled = 0;
    DelayToInvoke::instance().delay([&] { ++fired; }, 0.5f);
    auto handle = DelayToInvoke::instance().delay([&] { ++cancelled; }, 0.5f);
    // The other way in: the bare routine run on the service object.
    DelayToInvoke::instance().startRoutine(DelayToInvoke::delayToInvokeDo([&] { ++fired; }, 0.2f));
    tickSeconds(0.1f);
    EXPECT_EQ(fired, 0);
    tickSeconds(0.15f);
    EXPECT_EQ(fired, 1);
    // Cancelled at 0.25 s, halfway to its due time of 0.5 s. The other call with the same delay
    // still fires, so a handle stops just its own call.
    DelayToInvoke::instance().cancelDelay(handle);
    tickSeconds(0.4f);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(cancelled, 0);
    // The service lives on an object in the scene, which is how ticking the scene moves its delays
    // on.
    EXPECT_EQ(scene.find("DelayToInvoke"), &DelayToInvoke::instance().gameObject());
}

TEST_F(RunControllerTest, TheFollowCameraTracksTheHeroInsideTheMapBounds) {
    gm->createGame();
    scene.tick(kFrame); // the map and the hero set themselves up first
    eng::Transform& content = gm->curGameContent()->transform();
    eng::GameObject* hero = &content.child(content.childCount() - 1)->gameObject();
    eng::GameObject* bounds = scene.createObject("bounds", &gm->curGameContent()->transform());
    auto* box = bounds->addComponent<eng::BoxCollider2D>();
    // 40 by 40 units around the origin, so the edges lie at plus and minus 20.
    box->setSize({40, 40});
    gm->setBoundingShape(box);
    gm->setCameraFollow(hero);

    hero->transform().setPosition({3, -2, 0});
    // One tick is enough for the camera to reach the hero, so the follow has no smoothing that
    // would need more frames.
    scene.tick(kFrame);
    eng::Camera* camera = gm->followCamera->getComponent<eng::Camera>();
    EXPECT_NEAR(camera->center().x, 3.0f, 1e-4f);
    EXPECT_NEAR(camera->center().y, -2.0f, 1e-4f);

    hero->transform().setPosition({100, 100, 0}); // far outside: the view stays inside the box
    scene.tick(kFrame);
    // Checks the edges of the view and not its centre, because the centre of a confined camera
    // depends on how large the view is.
    eng::Rect view = camera->viewRect();
    EXPECT_NEAR(view.xMax(), 20.0f, 1e-3f);
    EXPECT_NEAR(view.yMax(), 20.0f, 1e-3f);
}

TEST_F(RunControllerTest, TheConfinerTakesTheBoundsRealOutline) {
    eng::GameObject* bounds = scene.createObject("bounds");
    bounds->transform().setPosition({5, 1, 0});
    bounds->transform().setLocalRotation(30.0f);
    auto* box = bounds->addComponent<eng::BoxCollider2D>();
    box->setSize({40, 20});
    // With the offset the local corners run from 2 - 20 = -18 to 2 + 20 = 22 in x and from -10 to
    // 10 in y.
    box->setOffset({2, 0});
    gm->setBoundingShape(box);

    const std::vector<eng::Vec2>& shape = gm->followCamera->getComponent<eng::Confiner2D>()->shape();
    ASSERT_EQ(shape.size(), 4u);
    // Each corner is taken to world space with the object's turn and position, then searched for
    // in any order. An axis-aligned box around the turned collider would not contain these points.
    for (eng::Vec2 corner : {eng::Vec2{-18, -10}, eng::Vec2{22, -10}, eng::Vec2{22, 10}, eng::Vec2{-18, 10}}) {
        eng::Vec2 world = bounds->transform().transformPoint(corner);
        bool found = false;
        for (eng::Vec2 p : shape)
            found = found || (std::fabs(p.x - world.x) < 1e-3f && std::fabs(p.y - world.y) < 1e-3f);
        EXPECT_TRUE(found) << corner.x << "," << corner.y;
    }
}

TEST(LevelTimeManagerFormat, WritesMinutesAndSecondsWrappingEveryHour) {
    // Fractions are cut and not rounded: 75.9 s is 01:15 and 59.99 s stays 00:59. At 3600 s the
    // minutes wrap to 00, and a negative time reads as zero.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00:00"},    {75.9f, "01:15"},   {59.99f, "00:59"}, {600.0f, "10:00"},
        {3600.0f, "00:00"}, {3599.0f, "59:59"}, {-5.0f, "00:00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(LevelTimeManager::formatTime(seconds), text) << seconds;
}

TEST(HelperTest, OneDecimalStringCutsHundredthsThenRoundsUp) {
    // 1.23 becomes 123 hundredths, then 12.3 tenths rounded up to 13, giving 1.3. For 0.999 the
    // cut leaves 99 hundredths, which round up to 1.0. Rounding up moves negatives towards zero,
    // so -0.04 gives 0.0, without a minus sign.
    const std::pair<float, const char*> cases[] = {
        {1.23f, "1.3"},  {0.5f, "0.5"},   {2.0f, "2.0"},   {0.0f, "0.0"},   {0.04f, "0.1"},     {12.34f, "12.4"},
        {0.999f, "1.0"}, {-1.5f, "-1.5"}, {-0.5f, "-0.5"}, {-0.04f, "0.0"}, {123.45f, "123.5"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(Helper::oneDecimalString(value), text) << value;
}

TEST(HelperTest, ScreenShapeQueries) {
    struct Case {
        int w, h;
        float dpi;
        bool pad, shortScene;
    };
    // The diagonals are about 6.4, 9.7, 4.7 and 6.4 inches. The first and last are nearly equal,
    // so what makes the last one a pad is its width being greater than its height.
    const Case cases[] = {
        {1080, 2340, 400.0f, false, false}, // a modern phone
        {1536, 2048, 264.0f, true, true},   // a 9.7 inch tablet
        {750, 1334, 326.0f, false, true},   // an older, shorter phone
        {2048, 1536, 400.0f, true, true},   // small diagonal but landscape
    };
    for (const Case& c : cases) {
        eng::Screen::set(c.w, c.h, c.dpi);
        EXPECT_EQ(Helper::isPad(), c.pad) << c.w << "x" << c.h;
        EXPECT_EQ(Helper::isShortScene(), c.shortScene) << c.w << "x" << c.h;
    }
    // The safe area is 2250 of 2340 pixels high, which leaves the expected offset of 90.
    eng::Screen::set(1080, 2340, 400.0f, eng::Rect{0, 0, 1080, 2250});
    EXPECT_EQ(Helper::getSafeAreaOffset(), 90);
    eng::Screen::set(450, 975, 163.0f);
}

TEST(HelperTest, ObjectToFloatParsesNumbersAndGivesZeroOtherwise) {
    EXPECT_EQ(Helper::objectToFloat(Payload(7)), 7.0f);
    EXPECT_EQ(Helper::objectToFloat(Payload(0.35f)), 0.35f);
    // A payload holding an enum, like an empty one, counts as no number and gives zero.
    EXPECT_EQ(Helper::objectToFloat(Payload(GameEvent::GetExp)), 0.0f);
    EXPECT_EQ(Helper::objectToFloat(Payload()), 0.0f);
}

TEST(AnalyticsTest, KeyIsNeverWrittenInClear) {
    testsupport::TempDir dir;
    eng::DataFolder::setOverride(dir.path());
    eng::LogCapture log;
    eng::ScopedEngineContext fresh; // analytics not started
    // Starts once with a well-formed key and once with a malformed one. The file may not contain
    // the first twenty characters of the good key but must contain its last four, and the
    // malformed key may not show up in the log line that rejects it.
    Analytics::start("0123456789abcdef0123456789abcdef", "store", "cinderfallow");
    Analytics::start("not-a-key-secret", "store", "cinderfallow");
    auto text = eng::FileIO::readAllText(dir.path() / "analytics.jsonl").value_or("");
    EXPECT_EQ(text.find("0123456789abcdef0123"), std::string::npos);
    EXPECT_NE(text.find("cdef"), std::string::npos);
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("not-a-key"), std::string::npos) << line;
    EXPECT_TRUE(log.contains("is not 32 hex digits"));
    eng::DataFolder::setOverride({});
}

} // namespace
} // namespace cf
