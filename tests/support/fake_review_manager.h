#pragma once
// A review flow for tests: requests and launches wait until the test answers them, with
// the code it chooses; whether a store dialog exists is a switch.

#include <deque>
#include <string>
#include <utility>

#include "platform/review/i_review_manager.h"

namespace test {

class FakeReviewManager final : public platform::review::IReviewManager {
public:
    using Code = platform::review::ReviewErrorCode;

    bool HasStoreDialog() const override { return StoreDialog; }
    void RequestReviewFlow(RequestCallback done) override {
        ++Requests;
        m_requests.push_back(std::move(done));
    }
    void LaunchReviewFlow(const platform::review::ReviewInfo& info, LaunchCallback done) override {
        ++Launches;
        LaunchedWith = info.Token;
        m_launches.push_back(std::move(done));
    }

    // Answers the oldest waiting request (with "review-info" on success); false when none waits.
    bool AnswerRequest(Code code = Code::NoError) {
        if (m_requests.empty()) return false;
        auto done = std::move(m_requests.front());
        m_requests.pop_front();
        if (done) done(code, {code == Code::NoError ? "review-info" : ""});
        return true;
    }
    bool AnswerLaunch(Code code = Code::NoError) {
        if (m_launches.empty()) return false;
        auto done = std::move(m_launches.front());
        m_launches.pop_front();
        if (done) done(code);
        return true;
    }
    size_t Waiting() const { return m_requests.size() + m_launches.size(); }

    bool StoreDialog = false;
    int Requests = 0;
    int Launches = 0;
    std::string LaunchedWith;

private:
    std::deque<RequestCallback> m_requests;
    std::deque<LaunchCallback> m_launches;
};

}  // namespace test
