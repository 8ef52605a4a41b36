#pragma once
// A player for the headless game. It plays through the game's own input: the panels'
// buttons are tapped as a finger at their screen rectangles, and the squad is steered by
// dragging a finger sideways. It decides from what the scene shows: where the loose
// pencils, obstacles and borders are, which layer they are on, and the state of the
// squad's pencils. It never calls gameplay code.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/bot_glass.h"
#include "app/bot_gun.h"
#include "platform/common/subscription.h"
#include "platform/engine/ref.h"
#include "platform/signal/signal.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace core {
class IAds;
}  // namespace core
namespace meta::gallery {
class SceneController;
}  // namespace meta::gallery

namespace app {

class BotScene;
class GameApp;

struct BotOptions {
    bool Steer = true;      // false: taps the buttons and never steers (--bot-idle)
    long Levels = 12;       // levels to play (attempts, a lost level counts)
    long FrameCapPerLevel = 60 * 120;
};

struct BotLevelResult {
    int Number = 0;         // the bot's count of levels played, from 1
    int LevelNumber = 0;    // the player's level number when it started
    std::string Id;
    bool Won = false;
    int PencilsAtFinish = 0;  // squad size when the finish was crossed (0 when lost before)
    int Coins = 0;
    double Credited = 0.0;  // coins added to the player's balance after the level ended
    double Spent = 0.0;     // coins spent after it ended (upgrades, the shop)
    std::vector<std::string> Tapped;  // the result screens' buttons tapped after the level, in order
    std::vector<std::string> Gallery;  // what was done in the gallery after the level, in order
    int GunShots = 0;       // pencils the bot shot from the pencil gun at the finish
};

class Bot {
public:
    Bot(GameApp& game, BotOptions options);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // Runs start-up to its end, then plays; false when start-up or a level does not end
    // within the caps. Each finished level is handed to onLevel once the level flow has
    // taken its end (and saved the progress).
    bool Run(const std::function<void(const BotLevelResult&)>& onLevel);

    const std::vector<BotLevelResult>& Results() const { return m_results; }
    // The player's coins as the bot saw them change: every rise counts as credited (the
    // levels' coins flying to the counter), every fall as spent (upgrades).
    struct CoinsSeen {
        double First = 0.0;
        double Credited = 0.0;
        double Spent = 0.0;
        double Now = 0.0;
    };
    const CoinsSeen& Coins() const { return m_coins; }
    // The privacy popup, when it shows: its toggle, then its accept button, tapped as a
    // player would. True while it handled a tap this frame.
    bool AcceptConsent();
    bool ConsentAccepted() const { return m_consentAccepted; }
    static std::string Format(const BotLevelResult& result);

    // One frame of the bot: look, then queue input for the next step.
    void Think();
    // What the bot looks for in the scene, kept between frames.
    BotScene& Scene() { return *m_scene; }

    // All levels played and the next level is on screen: the level flow has taken the last
    // one's end (and saved the progress) and the gallery after it has been passed, so the
    // run may stop.
    bool IsDone() const;

private:
    struct LevelWatch;
    void WatchLevel();
    void WatchVideos();
    void WatchCoins();
    bool TapButton();
    // In the open gallery: taps the covered picture when one waits; true while it acts or
    // waits for the gallery's camera.
    bool VisitGallery();
    // Taps the centre of a UI object with the tap finger.
    bool TapObject(platform::GameObject& object);
    // The tap finger lifted and the pause after it: true while either takes the frame.
    bool FinishTap();
    void Steer();
    void ReleaseSteering();
    bool Colour();
    void ReleaseColoring();

    GameApp& m_game;
    platform::Engine& m_engine;
    std::unique_ptr<BotScene> m_scene;
    BotOptions m_options;
    bool m_trace = false;  // PS_BOT_TRACE set: a steering line every 20 frames on stderr
    std::vector<BotLevelResult> m_results;
    bool m_consentAccepted = false;

    // The level being watched.
    platform::Handle<platform::GameObject> m_level;
    BotLevelResult m_current;
    bool m_finishSeen = false;
    bool m_reported = false;
    CoinsSeen m_coins;
    bool m_coinsSeen = false;
    platform::Handle<platform::GameObject> m_reportedLevel;

    // A rewarded video covers the screen while it shows: nothing is tapped meanwhile.
    core::IAds* m_ads = nullptr;
    platform::Subscription m_videoStarted;
    platform::Subscription m_videoClosed;
    bool m_videoShowing = false;
    bool m_videoWatched = false;  // one upgrade video a level

    // Taps: a finger down this frame is lifted on the next.
    std::optional<int> m_tapFinger;
    int m_tapCooldown = 0;
    std::string m_seenButton;  // the button about to be pressed, and for how many frames it has shown
    int m_seenFrames = 0;
    int m_galleryFrames = 0;  // frames the gallery's next target has been on screen
    // The gallery visits: every third one with coins opens a frame's shop and buys there.
    bool TapUi(platform::GameObject& object);
    bool VisitShop(meta::gallery::SceneController& scene);
    bool m_inGallery = false;
    int m_galleryVisits = 0;
    bool m_shopWanted = false;
    int m_shopTaps = 0;  // taps on the shop's entry; the close button after two
    // The finger held on the picture while it is coloured.
    bool m_colouring = false;
    int m_colouringFrames = 0;
    BotGun m_gun;
    // The steering finger.
    bool m_steering = false;
    int m_finger = 0;
    BotGlass m_glass;
    float m_fingerX = 0.0f;
};

}  // namespace app
