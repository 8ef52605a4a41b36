/*
 * Checks the pool of short particle effects that visitors show above their heads. The fixture
 * registers two templates, Heart and Wow, of which Wow is meant for a newly opened picture, and
 * gives the controller an object to keep its instances under. Initialize makes one waiting
 * instance of each; PlayReaction takes a fitting one, lets it follow the head, and the instance
 * returns when its particles have lived out their time. Time moves only when a test steps the
 * engine.
 */
#include <gtest/gtest.h>

#include "meta/gallery/visitors/visitor_reactions.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"

namespace meta::gallery::test {
namespace {

constexpr float kDt = 1.0f / 30.0f;

class VisitorReactionsTest : public ::testing::Test {
protected:
    VisitorReactionsTest() {
        for (const auto& [key, forNew] : {std::pair{"Heart", false}, std::pair{"Wow", true}}) {
            // A lambda cannot portably capture a structured binding before C++20, hence the plain
            // copy. It is captured by value because the template runs after the loop variable is
            // gone.
            const bool flag = forNew;
            m_engine.GetTemplates().Register(key, [flag](platform::GameObject& root) {
                platform::GameObject& effect = root.GetEngine().CreateGameObject("Particles", &root.GetTransform());
                auto& particles = effect.AddComponent<platform::ParticleSystem>();
                particles.Main().StartLifetime = platform::MinMaxFloat(0.5f);
                // An instance must stay silent until its view starts it, and not play as soon as
                // it is created or activated.
                particles.Main().PlayOnAwake = false;
                root.AddComponent<VisitorReactionView>(VisitorReactionViewDesc{flag}).SetParts(&particles);
            });
        }
        m_pool = &m_engine.CreateGameObject("Pool");
        m_reactions = &m_engine.CreateGameObject("Reactions")
                           .AddComponent<VisitorReactionsController>(VisitorReactionsControllerDesc{{"Heart", "Wow"}});
        // Set before Initialize, so the waiting instances are made under this object, where Views
        // looks for them.
        m_reactions->SetParts(m_pool);
        m_head = &m_engine.CreateGameObject("Head");
        m_head->GetTransform().SetPosition({3, 2, 1});
    }
    // Adding a half rounds to the nearest step. In floats, 0.6 divided by a thirtieth may come out
    // just below 18, and a plain cast would then give 17.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5f); ++i) m_engine.Step(kDt);
    }
    // The true includes inactive objects, so the count covers waiting and playing instances alike.
    std::vector<VisitorReactionView*> Views() const { return m_pool->GetComponentsInChildren<VisitorReactionView>(true); }
    // Returns the first view that is really visible in the scene, or null when all of them wait.
    VisitorReactionView* Active() const {
        for (VisitorReactionView* v : Views())
            if (v->GetGameObject().ActiveInHierarchy()) return v;
        return nullptr;
    }

    platform::Engine m_engine;
    platform::GameObject* m_pool = nullptr;
    platform::GameObject* m_head = nullptr;
    VisitorReactionsController* m_reactions = nullptr;
};

TEST_F(VisitorReactionsTest, AReactionShowsAtTheHeadForItsParticlesLifetimeThenReturnsToItsPool) {
    m_reactions->Initialize();
    ASSERT_EQ(Views().size(), 2u);
    EXPECT_EQ(Active(), nullptr);  // pooled instances wait inactive
    m_reactions->PlayReaction({m_head->GetHandle(), true, 1.0f});
    EXPECT_EQ(m_reactions->PooledCount("Wow"), 0u);  // only the one for a new picture
    EXPECT_EQ(m_reactions->PooledCount("Heart"), 1u);
    VisitorReactionView* view = Active();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ForNewPictureOpened());
    EXPECT_EQ(view->GetTransform().Position(), glm::vec3(3, 2, 1));
    EXPECT_FALSE(view->InProgress());  // shown one frame later
    m_engine.Step(kDt);
    EXPECT_TRUE(view->InProgress());
    EXPECT_TRUE(view->GetGameObject().GetComponentInChildren<platform::ParticleSystem>()->IsPlaying());
    m_head->GetTransform().SetPosition({5, 2, 1});  // it follows the head
    m_engine.Step(kDt);
    EXPECT_EQ(view->GetTransform().Position(), glm::vec3(5, 2, 1));
    // With the two steps before, this makes 20 steps, about 0.67 seconds, which is past the half
    // second the particles live.
    Seconds(0.6f);
    EXPECT_EQ(m_reactions->PooledCount("Wow"), 1u);
    EXPECT_FALSE(view->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(view->InProgress());
}

TEST_F(VisitorReactionsTest, AnEmptyPoolMakesAnotherInstanceAndBothComeBack) {
    m_reactions->Initialize();
    m_reactions->PlayReaction({m_head->GetHandle(), true, 1.0f});
    m_reactions->PlayReaction({m_head->GetHandle(), true, 1.0f});
    // One Heart and two Wow: the first call took the waiting Wow, the second found none and made
    // another.
    EXPECT_EQ(Views().size(), 3u);
    Seconds(1.0f);
    // The extra instance is kept, so the pool has grown from one to two. DeInitialize then
    // destroys both, along with the Heart.
    EXPECT_EQ(m_reactions->PooledCount("Wow"), 2u);
    m_reactions->DeInitialize();
    m_engine.Step(kDt);
    EXPECT_TRUE(Views().empty());
    EXPECT_EQ(m_reactions->PooledCount("Wow"), 0u);
}

TEST_F(VisitorReactionsTest, AReactionWhoseVisitorIsGoneEndsAndReturnsToThePool) {
    m_reactions->Initialize();
    m_reactions->PlayReaction({m_head->GetHandle(), false, 1.0f});
    m_engine.Step(kDt);
    ASSERT_NE(Active(), nullptr);
    // The reaction was given a handle to the head, so it can notice that its target is gone and
    // end early.
    m_engine.Destroy(*m_head);
    m_engine.Step(kDt);
    m_engine.Step(kDt);
    EXPECT_EQ(Active(), nullptr);
    // This request was not for a new picture, so the test does not rely on which template was
    // chosen and adds up both pools.
    EXPECT_EQ(m_reactions->PooledCount("Heart") + m_reactions->PooledCount("Wow"), 2u);
    EXPECT_EQ(Views().size(), 2u);  // the instance itself lives on
}

TEST_F(VisitorReactionsTest, WithoutCandidatesAnErrorIsLoggedAndNothingPlays) {
    auto& none = m_engine.CreateGameObject("None").AddComponent<VisitorReactionsController>(
        VisitorReactionsControllerDesc{{"Heart"}});
    none.Initialize();
    platform::ScopedLogCapture log;
    // The controller knows only Heart, which is not for new pictures. It must not fall back to it,
    // so the Heart stays in the pool.
    none.PlayReaction({m_head->GetHandle(), true, 1.0f});
    EXPECT_TRUE(log.Sink().Contains("There is no reactions in list!"));
    EXPECT_EQ(none.PooledCount("Heart"), 1u);
}

}  // namespace
}  // namespace meta::gallery::test
