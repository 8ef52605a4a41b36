#include "app/bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "app/bot_glass.h"
#include "app/bot_scene.h"
#include "app/game_app.h"
#include "core/contracts/i_ads.h"
#include "core/modules/user/user.h"
#include "game/camera/camera_manager.h"
#include "game/coloring/coloring_manager.h"
#include "game/items/coin_level_item.h"
#include "game/items/finish_trigger.h"
#include "game/level/quelmo_level_info.h"
#include "game/pencil/pencil.h"
#include "game/pencil/pencil_layers.h"
#include "game/player/player_controller.h"
#include "gamecore/states/session_args.h"
#include "meta/gallery/scene_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/log/log.h"
#include "platform/text/format.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "services/consent/gdpr_views.h"

namespace app {

namespace {

using game::pencil::Pencil;
using game::pencil::PencilLayers;

// Two steering fingers taken in turn: a finger lifted and put down again at once would
// read as one long drag back to where it lands.
constexpr int kSteerFingers[] = {1, 2};
constexpr int kTapFinger = 9;
constexpr int kColoringFinger = 5;
constexpr int kTapCooldownFrames = 6;
constexpr int kReactionFrames = 12;  // 0.2 s on screen before a button is pressed
constexpr int kColoringHoldFrames = 90;  // 1.5 s: the hold throws on at 10 a second
constexpr float kHorizon = 9.0f;         // obstacles looked at ahead
constexpr float kPencilHorizon = 14.0f;  // loose pencils looked at ahead
constexpr float kPickupReach = 0.45f;     // a squad pencil's trigger meets a loose pencil this far out
constexpr float kObstacleClearance = 0.65f;  // the trigger, the body sway and some room
constexpr float kMaxDragPixels = 40.0f;
constexpr float kBorderHalf = 0.25f;  // half a border's thickness
// The buttons the bot taps, first found first: decline an offer (the multiplier offer on
// the result panel too, once its no-thanks shows), take the level's coins, buy the
// upgrades the coins pay for (pencils first), watch one video a level for an upgrade,
// leave the upgrades, play; after a level: next on the result panel, a free restart, else
// skip the revive offer, and replay a lost level (no video, so runs stay the same). An ad
// the ads network's stand-in shows in the UI is closed first, by its button.
// A gift is opened (free, with the key, or for a video); its conversion is taken after
// odd-numbered levels and declined after even ones (its coins taken or the panel closed
// once those buttons grow in), so a long run goes both ways. An epic pencil picked up is
// kept for a video after levels 4-7, 12-15, ... and declined (the offer's close button)
// after the others.
constexpr const char* kCloseAdButton = "CloseAdButton";
constexpr const char* kButtons[] = {kCloseAdButton, "NoThanksButton",   "ContinueButton",  "BuyForCoins",    "BuyForAds",
                                    "KeepEpicButton",   "CloseButton",     "PlayButton",     "NextButton",
                                    "RestartButton",    "SkipButton",      "ReplayButton",   "StartGameButton",
                                    "OpenFreeButton",   "OpenForKeyButton", "OpenButton",    "OpenAgainButton",
                                    "ConvertPencilButton", "TakeCoinsButton", "ConvertCoinsButton"};
// The gallery's buttons: the level's line lists them after what was done in the gallery.
constexpr std::string_view kGalleryButtons[] = {"StartGameButton"};
// The result screens' buttons: the level's line lists them as tapped.
constexpr std::string_view kResultButtons[] = {"NoThanksButton", "ContinueButton", "NextButton",      "RestartButton",
                                               "SkipButton",     "ReplayButton",   "OpenFreeButton",  "OpenForKeyButton",
                                               "OpenButton",     "OpenAgainButton", "ConvertPencilButton",
                                               "ConvertCoinsButton", "TakeCoinsButton", "KeepEpicButton"};

struct Span {
    float Lateral = 0.0f;   // centre, in the squad's steering coordinate
    float Half = 0.0f;      // half width across the track
    float Ahead = 0.0f;     // distance ahead of the squad (centre)
    float HalfAhead = 0.0f;
};

}  // namespace

Bot::Bot(GameApp& game, BotOptions options)
    : m_game(game),
      m_engine(game.Engine()),
      m_scene(std::make_unique<BotScene>(game.Engine())),
      m_options(options),
      m_trace(std::getenv("PS_BOT_TRACE") != nullptr),
      m_gun(m_engine) {}

Bot::~Bot() = default;

void Bot::WatchVideos() {
    if (m_ads) return;
    m_ads = m_game.Project().Container().TryResolve<core::IAds>();
    if (!m_ads) return;
    m_videoStarted = m_ads->EventRewardedVideoAdStarted.Connect([this] { m_videoShowing = true; });
    m_videoClosed = m_ads->EventRewardedVideoAdClosed.Connect([this] { m_videoShowing = false; });
}

std::string Bot::Format(const BotLevelResult& r) {
    std::string line = platform::Str("level ", r.Number, " (number ", r.LevelNumber, ") ", r.Id, ": ",
                                     r.Won ? "won" : "lost", ", pencils at the finish ", r.PencilsAtFinish, ", coins ",
                                     r.Coins, ", credited ", platform::text::Format("{0:0.##}", r.Credited));
    if (r.Spent > 0.0) line += ", spent " + platform::text::Format("{0:0.##}", r.Spent);
    if (r.GunShots > 0) line += platform::Str(", gun shots ", r.GunShots);
    for (size_t i = 0; i < r.Tapped.size(); ++i) line += (i == 0 ? ", tapped " : " ") + r.Tapped[i];
    for (size_t i = 0; i < r.Gallery.size(); ++i) line += (i == 0 ? ", gallery: " : ", ") + r.Gallery[i];
    return line;
}

bool Bot::Run(const std::function<void(const BotLevelResult&)>& onLevel) {
    if (!m_game.Start()) return false;
    constexpr long kStartupCap = 60 * 60;
    long frames = 0;
    while (!m_game.IsStartupFinished() && frames++ < kStartupCap) {
        AcceptConsent();
        m_game.Step();
    }
    if (!m_game.IsStartupFinished()) {
        platform::Log::Error("Bot: start-up did not finish");
        return false;
    }
    long sinceLevel = 0;
    size_t ended = 0;
    size_t reported = 0;
    while (!IsDone()) {
        Think();
        m_game.Step();
        if (m_results.size() != ended) {
            ended = m_results.size();
            sinceLevel = 0;
        }
        // A level is handed on once the level flow has taken its end (and saved the
        // progress), so whoever hears of it may stop the game at once.
        // With the gallery between two levels, the next level's arrival ends the visit too.
        const size_t taken = m_results.empty() ? 0
                             : m_level && m_level != m_reportedLevel ? m_results.size()
                                                                     : m_results.size() - 1;
        for (; reported < taken; ++reported)
            if (onLevel) onLevel(m_results[reported]);
        if (++sinceLevel > m_options.FrameCapPerLevel) {
            platform::Log::Error(platform::Str("Bot: level ", m_results.size() + 1, " did not end within ",
                                               m_options.FrameCapPerLevel, " frames"));
            return false;
        }
        if (m_engine.IsQuitRequested()) return false;
    }
    for (; reported < m_results.size(); ++reported)
        if (onLevel) onLevel(m_results[reported]);
    return true;
}

bool Bot::IsDone() const {
    // The last level counts as left once the next one is on screen: the gallery (the menu
    // between levels) has been passed then.
    return static_cast<long>(m_results.size()) >= m_options.Levels && m_level && m_level != m_reportedLevel;
}

void Bot::Think() {
    WatchVideos();
    WatchLevel();
    WatchCoins();
    if (AcceptConsent()) return;
    // While a video plays only its own close button is pressed (a simulated video has none).
    const bool adOnScreen =
        m_videoShowing && m_scene->FindNamed(kCloseAdButton);
    if ((!m_videoShowing && (VisitGallery() || TapButton())) || (adOnScreen && TapButton())) {
        ReleaseColoring();
        return;
    }
    if (Colour()) return;
    if (m_options.Steer) Steer();
}

void Bot::WatchCoins() {
    auto* user = m_game.Project().Container().TryResolve<core::User>();
    if (!user) return;
    const double now = user->CoinsCount();
    if (!m_coinsSeen) {
        m_coinsSeen = true;
        m_coins.First = m_coins.Now = now;
        return;
    }
    // What changes after a level has ended belongs to that level's line, until the next
    // level starts.
    BotLevelResult* last = !m_results.empty() && m_reported ? &m_results.back() : nullptr;
    if (now > m_coins.Now) {
        m_coins.Credited += now - m_coins.Now;
        if (last) last->Credited += now - m_coins.Now;
    }
    if (now < m_coins.Now) {
        m_coins.Spent += m_coins.Now - now;
        if (last) last->Spent += m_coins.Now - now;
    }
    m_coins.Now = now;
}

// At the finish the picture takes taps: a finger held on it throws one pencil after
// another. It is lifted now and then so every press starts a fresh throw.
bool Bot::Colour() {
    game::QuelmoLevelInfo* level = m_level.Get() ? m_level.Get()->GetComponent<game::QuelmoLevelInfo>() : nullptr;
    auto* rig = game::CameraManager::Instance();
    if (!level || !level->IsColoring() || level->IsLevelCompleted() || !rig || !rig->Camera()) {
        ReleaseColoring();
        return false;
    }
    ReleaseSteering();
    if (auto* manager = level->GetColoringManager(); manager && BotGun::IsGunFinale(*manager)) {
        m_current.GunShots += m_gun.Play(*manager);
        return true;
    }
    glm::vec3 target = level->GetTransform().Position();
    if (auto* manager = level->GetColoringManager()) target = manager->GetTransform().Position();
    const glm::vec3 screen = rig->Camera()->WorldToScreenPoint(target);
    platform::Input& input = m_engine.GetInput();
    if (!m_colouring) {
        input.BeginTouch(kColoringFinger, glm::vec2(screen));
        m_colouring = true;
        m_colouringFrames = 0;
    } else if (++m_colouringFrames >= kColoringHoldFrames) {
        ReleaseColoring();
    }
    return true;
}

void Bot::ReleaseColoring() {
    m_gun.Release();
    if (!m_colouring) return;
    m_engine.GetInput().EndTouch(kColoringFinger);
    m_colouring = false;
}

void Bot::WatchLevel() {
    game::QuelmoLevelInfo* level = m_scene->Level();
    if (!level) {
        m_level.Reset();
        return;
    }
    if (level->GetGameObject().GetHandle() != m_level) {
        m_level = level->GetGameObject().GetHandle();
        m_current = {};
        m_current.Number = static_cast<int>(m_results.size()) + 1;
        m_current.Id = level->GetGameObject().Name();
        auto* user = m_game.Project().Container().TryResolve<core::User>();
        m_current.LevelNumber = user ? user->Data().CurrentLevelNumber() : 0;
        m_finishSeen = false;
        m_reported = false;
        m_videoWatched = false;
    }
    if (m_reported) return;
    if (!m_finishSeen) {
        auto* finish = m_scene->Finish();
        if (finish && finish->HasFired()) {
            m_finishSeen = true;
            if (auto* player = level->Player()) m_current.PencilsAtFinish = static_cast<int>(player->Pencils().TotalCount());
        }
    }
    if (!level->IsLevelCompleted()) return;
    gamecore::SessionArgs* session = level->Session();
    m_current.Won = session && session->IsWin;
    if (session)
        if (auto money = session->GetWidgetArgs<gamecore::MoneyProfitData>())
            m_current.Coins = static_cast<int>(money->SoftMoneyProfit);
    if (!m_current.Won) m_current.PencilsAtFinish = 0;
    m_reported = true;
    m_reportedLevel = m_level;
    ReleaseSteering();
    m_results.push_back(m_current);
}

bool Bot::FinishTap() {
    if (m_tapFinger) {
        m_engine.GetInput().EndTouch(*m_tapFinger);
        m_tapFinger.reset();
        m_tapCooldown = kTapCooldownFrames;
        return true;
    }
    if (m_tapCooldown > 0) {
        --m_tapCooldown;
        return true;
    }
    return false;
}

bool Bot::TapObject(platform::GameObject& object) {
    auto* rect = object.GetComponent<platform::ui::RectTransform>();
    auto* canvas = object.GetComponentInParent<platform::ui::Canvas>();
    if (!rect || !canvas) return false;
    const glm::vec2 screen = rect->GetWorldRect().Center() * canvas->PixelsPerUnit();
    m_engine.GetInput().BeginTouch(kTapFinger, screen);
    m_tapFinger = kTapFinger;
    return true;
}

bool Bot::AcceptConsent() {
    auto find = [this](const char* name) { return m_scene->FindNamed(name); };
    platform::GameObject* toggle = find("ConsentToggle");
    if (!toggle) return false;
    if (FinishTap()) return true;
    const auto* custom = toggle->GetComponent<services::CustomToggle>();
    if (custom && !custom->IsOn()) return TapObject(*toggle);
    platform::GameObject* accept = find("ConsentConfirmButton");
    const auto* button = accept ? accept->GetComponent<platform::ui::Button>() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    if (!m_consentAccepted) std::printf("bot: accepted the privacy popup\n");
    m_consentAccepted = true;
    return TapObject(*accept);
}

bool Bot::TapButton() {
    platform::Input& input = m_engine.GetInput();
    if (m_tapFinger) {
        input.EndTouch(*m_tapFinger);
        m_tapFinger.reset();
        m_tapCooldown = kTapCooldownFrames;
        return true;
    }
    if (m_tapCooldown > 0) {
        --m_tapCooldown;
        return false;
    }
    for (const char* name : kButtons) {
        platform::GameObject* object = m_scene->FindNamed(name, [](platform::GameObject& go) {
            auto* button = go.GetComponent<platform::ui::Button>();
            return button && button->IsInteractable();
        });
        if (!object) continue;
        if (m_videoShowing && std::string_view(name) != kCloseAdButton) continue;
        if (std::string_view(name) == "KeepEpicButton" && (m_results.empty() || m_results.back().Number / 4 % 2 == 0))
            continue;
        // A player reads the result screen before pressing on: its buttons are pressed
        // once they have been on screen for a moment, so the coins counter that comes
        // with them is in.
        const bool result = std::find(std::begin(kResultButtons), std::end(kResultButtons), name) !=
                            std::end(kResultButtons);
        if (result) {
            if (m_seenButton != name) {
                m_seenButton = name;
                m_seenFrames = 0;
            }
            if (++m_seenFrames < kReactionFrames) return true;  // waiting on it: no steering
        }
        if ((std::string_view(name) == "ConvertPencilButton" || std::string_view(name) == "ConvertCoinsButton") &&
            m_results.size() % 2 == 0)
            continue;
        if (std::string_view(name) == "BuyForAds") {
            if (m_videoWatched) continue;
            m_videoWatched = true;
        }
        if (!m_results.empty() && std::find(std::begin(kGalleryButtons), std::end(kGalleryButtons), name) !=
                                      std::end(kGalleryButtons))
            m_results.back().Gallery.emplace_back(name);
        if (!m_results.empty() && m_reported && std::find(std::begin(kResultButtons), std::end(kResultButtons), name) !=
                                                     std::end(kResultButtons))
            if (m_results.back().Tapped.empty() || m_results.back().Tapped.back() != name)
                m_results.back().Tapped.emplace_back(name);  // a button held down by a flight counts once
        auto* rect = object->GetComponent<platform::ui::RectTransform>();
        auto* canvas = object->GetComponentInParent<platform::ui::Canvas>();
        if (!rect || !canvas) continue;
        const glm::vec2 screen = rect->GetWorldRect().Center() * canvas->PixelsPerUnit();
        m_seenButton.clear();
        ReleaseSteering();
        input.BeginTouch(kTapFinger, screen);
        m_tapFinger = kTapFinger;
        return true;
    }
    return false;
}

bool Bot::TapUi(platform::GameObject& object) {
    auto* rect = object.GetComponent<platform::ui::RectTransform>();
    auto* canvas = object.GetComponentInParent<platform::ui::Canvas>();
    if (!rect || !canvas) return false;
    ReleaseSteering();
    m_engine.GetInput().BeginTouch(kTapFinger, rect->GetWorldRect().Center() * canvas->PixelsPerUnit());
    m_tapFinger = kTapFinger;
    return true;
}

bool Bot::VisitGallery() {
    meta::gallery::SceneController* scene = m_scene->Gallery();
    if (!scene) {
        m_inGallery = false;
        return false;
    }
    if (!m_inGallery) {
        m_inGallery = true;
        m_shopWanted = ++m_galleryVisits % 3 == 0;
        m_shopTaps = 0;
        m_galleryFrames = 0;
    }
    if (m_tapFinger) return false;  // a finger down is lifted by TapButton
    if (scene->IsShopping()) return VisitShop(*scene);
    if (scene->IsMoving()) return true;
    meta::gallery::RoomController* room = scene->CurrentRoom();
    platform::Camera* camera = scene->WorldCamera();
    if (!room || !camera) return false;
    auto tapWorld = [&](const meta::PictureItem& picture) {
        const glm::vec3 screen = camera->WorldToScreenPoint(picture.GetTransform().Position());
        ReleaseSteering();
        m_engine.GetInput().BeginTouch(kTapFinger, glm::vec2(screen));
        m_tapFinger = kTapFinger;
    };
    for (const auto& ref : room->m_pictures) {
        meta::PictureItem* picture = ref.Get();
        if (!picture || !picture->NeedUnlock()) continue;
        // Looked at for a moment first, as a player would.
        if (++m_galleryFrames < kReactionFrames) return true;
        m_galleryFrames = 0;
        tapWorld(*picture);
        if (!m_results.empty()) m_results.back().Gallery.emplace_back(platform::Str("revealed picture ", picture->PictureId()));
        return true;
    }
    auto* user = m_game.Project().Container().TryResolve<core::User>();
    if (m_shopWanted && user && user->CoinsCount() > 0) {
        for (const auto& ref : room->m_pictures) {
            meta::PictureItem* picture = ref.Get();
            if (!picture || !picture->IsUnlock() || picture->IsUnlocking()) continue;
            if (++m_galleryFrames < kReactionFrames) return true;
            m_galleryFrames = 0;
            m_shopWanted = false;
            tapWorld(*picture);
            if (!m_results.empty())
                m_results.back().Gallery.emplace_back(platform::Str("shop of picture ", picture->PictureId()));
            return true;
        }
    }
    return false;
}

// In a frame's shop: the second entry of the list (the first is the slot's default) is
// tapped twice, to try it on and to buy it, then the shop is closed.
bool Bot::VisitShop(meta::gallery::SceneController&) {
    if (m_videoShowing) return true;
    platform::GameObject* close = m_scene->FindNamed("CloseButton", [](platform::GameObject& go) {
        auto* button = go.GetComponent<platform::ui::Button>();
        return button && button->IsInteractable();
    });
    if (!close) return true;  // the shop is on its way in, or the camera on its way back
    if (++m_galleryFrames < kReactionFrames) return true;
    m_galleryFrames = 0;
    if (m_shopTaps < 2) {
        int seen = 0;
        platform::GameObject* entry = m_scene->FindActive([&seen](platform::GameObject& go) {
            if (go.Name().rfind("ShopItem_", 0) != 0 || !go.GetComponent<platform::ui::Button>()) return false;
            return seen++ == 1;
        });
        if (entry && TapUi(*entry)) {
            if (++m_shopTaps == 2 && !m_results.empty()) m_results.back().Gallery.emplace_back(platform::Str("tapped ", entry->Name(), " twice"));
            return true;
        }
    }
    m_shopTaps = 2;
    if (TapUi(*close) && !m_results.empty()) m_results.back().Gallery.emplace_back("CloseButton");
    return true;
}

void Bot::ReleaseSteering() {
    if (!m_steering) return;
    m_engine.GetInput().EndTouch(kSteerFingers[m_finger]);
    m_finger = 1 - m_finger;
    m_steering = false;
}

void Bot::Steer() {
    game::QuelmoLevelInfo* level = m_level.Get() ? m_level.Get()->GetComponent<game::QuelmoLevelInfo>() : nullptr;
    game::player::PlayerController* player = level ? level->Player() : nullptr;
    if (!player || !player->IsMoving() || player->IsPaused() || level->IsLevelCompleted()) {
        ReleaseSteering();
        return;
    }
    const int width = m_engine.GetScreen().Width();
    const int height = m_engine.GetScreen().Height();
    if (width <= 0) return;

    // The squad's frame: on a track curve the steering coordinate is the offset from the
    // curve, on a straight track the world x.
    const platform::Transform& root = player->GetTransform();
    const glm::vec3 origin = root.Position();
    glm::vec3 forward = root.Forward();
    forward.y = 0.0f;
    forward = glm::length(forward) > 1e-6f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right(forward.z, 0.0f, -forward.x);
    const bool onCurve = level->Desc().MovingCurve != nullptr;
    const float base = onCurve ? 0.0f : origin.x;
    const auto lateral = [&](glm::vec3 p) { return glm::dot(p - origin, right) + base; };
    const auto ahead = [&](glm::vec3 p) { return glm::dot(p - origin, forward); };

    // Where the squad's pencils are, relative to its centre.
    float centre = base;
    if (onCurve) {
        if (platform::Transform* moving = root.Find("moving_root")) centre = moving->LocalPosition().x;
    }
    float minOffset = std::numeric_limits<float>::max();
    float maxOffset = std::numeric_limits<float>::lowest();
    for (const auto& [color, list] : player->Pencils()) {
        (void)color;
        for (const auto& ref : list) {
            const Pencil* p = ref.Get();
            if (!p) continue;
            const float offset = lateral(p->GetTransform().Position()) - centre;
            minOffset = std::min(minOffset, offset);
            maxOffset = std::max(maxOffset, offset);
        }
    }
    if (minOffset > maxOffset) return;

    // What lies ahead.
    const int obstacleLayer = m_engine.GetLayers().NameToLayer(PencilLayers::ObstacleLayer);
    std::vector<Span> obstacles;
    std::vector<Span> pencils;
    std::vector<Span> coins;
    float nearestBorder = std::numeric_limits<float>::max();
    float halfTrack = 1e6f;
    for (const BotScene::LevelPart& part : m_scene->LevelParts()) {
        if (!BotScene::IsActive(*part.Object)) continue;
        platform::GameObject& go = *part.Object;
        if (go.Layer() == obstacleLayer) {
            if (!part.Collider) continue;
            const platform::Bounds bounds = part.Collider->GetBounds();
            const glm::vec3 extent = bounds.Extents;
            Span s{lateral(bounds.Center), std::abs(right.x) * extent.x + std::abs(right.z) * extent.z,
                   ahead(bounds.Center), std::abs(forward.x) * extent.x + std::abs(forward.z) * extent.z};
            if (go.CompareTag(PencilLayers::BordersTag)) {
                // The border piece nearest along the track tells the track's half width; its
                // box, turned on a curve, would overstate it.
                const float along = std::abs(s.Ahead);
                if (along < nearestBorder) {
                    nearestBorder = along;
                    halfTrack = std::abs(s.Lateral) - kBorderHalf;
                }
            } else if (s.Ahead + s.HalfAhead > -0.5f && s.Ahead - s.HalfAhead < kHorizon) {
                obstacles.push_back(s);
            }
            continue;
        }
        if (const Pencil* p = part.Pencil; p && p->CurrentState() == Pencil::State::LevelItem) {
            const glm::vec3 at = go.GetTransform().Position();
            const float a = ahead(at);
            if (a > 0.3f && a < kPencilHorizon) pencils.push_back({lateral(at), 0.3f, a, 0.0f});
            continue;
        }
        if (const game::CoinLevelItem* coin = part.Coin; coin && !coin->IsCollected()) {
            const glm::vec3 at = go.GetTransform().Position();
            const float a = ahead(at);
            if (a > 0.3f && a < kPencilHorizon) coins.push_back({lateral(at), 0.35f, a, 0.0f});
        }
    }

    const std::vector<BotGlass::Zone> panes = m_glass.ZonesAhead(*level, *player, lateral, ahead);
    m_glass.ReportHits(*level);
    const float leftWall = -halfTrack;
    const float rightWall = halfTrack;
    const float low = leftWall - minOffset + kObstacleClearance;
    const float high = rightWall - maxOffset - kObstacleClearance;
    const float target = player->TargetX();
    float best = std::clamp(target, std::min(low, high), std::max(low, high));
    float bestScore = std::numeric_limits<float>::lowest();
    for (float c = std::min(low, high); c <= std::max(low, high) + 1e-4f; c += 0.1f) {
        float score = -0.4f * std::abs(c - target) + BotGlass::Score(panes, c, minOffset, maxOffset);
        const float from = std::min(c, centre) + minOffset - kObstacleClearance;
        const float to = std::max(c, centre) + maxOffset + kObstacleClearance;
        for (const Span& o : obstacles) {
            const float near = std::max(0.0f, o.Ahead - o.HalfAhead);
            // Close obstacles block the whole way over to c; far ones only c itself.
            const bool close = near < 2.5f;
            const float lo = close ? from : c + minOffset - kObstacleClearance;
            const float hi = close ? to : c + maxOffset + kObstacleClearance;
            // When every way hits, the one that hits with the fewest pencils wins.
            const float overlap = std::min(hi, o.Lateral + o.Half) - std::max(lo, o.Lateral - o.Half);
            if (overlap > 0.0f) score -= 1000.0f * (0.3f + overlap) / (1.0f + near);
        }
        for (const Span& p : pencils)
            if (p.Lateral > c + minOffset - kPickupReach && p.Lateral < c + maxOffset + kPickupReach) score += 12.0f / (1.0f + 0.25f * p.Ahead);
        for (const Span& k : coins)
            if (k.Lateral > c + minOffset - kPickupReach && k.Lateral < c + maxOffset + kPickupReach) score += 2.0f / (1.0f + 0.25f * k.Ahead);
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }

    // Drag the finger so the squad's target moves to `best` (the steering rule damps
    // drags far from the centre; the next frame corrects what this one missed).
    if (m_trace && m_engine.GetTime().FrameCount() % 20 == 0)
        std::fprintf(stderr, "z %.2f x %.2f target %.2f best %.2f pencils %zu obstacles %zu loose %zu walls %.2f %.2f off %.2f %.2f\n",
                     origin.z, origin.x, target, best, player->Pencils().TotalCount(), obstacles.size(), pencils.size(),
                     leftWall, rightWall, minOffset, maxOffset);
    const float pixelsPerUnit = static_cast<float>(width) / 5.0f * (std::abs(target) + 1.0f);
    const float dx = std::clamp((best - target) * pixelsPerUnit, -kMaxDragPixels, kMaxDragPixels);
    platform::Input& input = m_engine.GetInput();
    const float y = static_cast<float>(height) * 0.3f;
    if (!m_steering) {
        m_fingerX = static_cast<float>(width) * 0.5f;
        input.BeginTouch(kSteerFingers[m_finger], {m_fingerX, y});
        m_steering = true;
        return;
    }
    if (m_fingerX + dx < 10.0f || m_fingerX + dx > static_cast<float>(width) - 10.0f) {
        ReleaseSteering();  // lift and put the finger down again in the middle
        return;
    }
    m_fingerX += dx;
    input.MoveTouch(kSteerFingers[m_finger], {m_fingerX, y});
}

}  // namespace app
