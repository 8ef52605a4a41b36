#pragma once
// The receiving end of a stream: values, then at most one of error or completion.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform::rx {

// The value of streams that only say "it happened".
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <class T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

template <class T>
using ObserverPtr = std::shared_ptr<IObserver<T>>;

using ErrorHandler = std::function<void(std::exception_ptr)>;
using CompletedHandler = std::function<void()>;

// An error made from a message, for OnError(std::string).
std::exception_ptr MakeError(const std::string& message);
// The what() text of an error ("unknown error" for things that are not std::exception).
std::string ErrorMessage(const std::exception_ptr& error);
// What an observer without an error handler does with an error: log it. Throwing
// from deep inside a frame would take the whole game down for one bad stream.
void ReportUnhandledError(const std::exception_ptr& error);

template <class T>
class LambdaObserver final : public IObserver<T> {
public:
    LambdaObserver(std::function<void(const T&)> onNext, ErrorHandler onError, CompletedHandler onCompleted)
        : m_onNext(std::move(onNext)), m_onError(std::move(onError)), m_onCompleted(std::move(onCompleted)) {}

    void OnNext(const T& value) override {
        if (m_onNext) m_onNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (m_onError)
            m_onError(std::move(error));
        else
            ReportUnhandledError(error);
    }
    void OnCompleted() override {
        if (m_onCompleted) m_onCompleted();
    }

private:
    std::function<void(const T&)> m_onNext;
    ErrorHandler m_onError;
    CompletedHandler m_onCompleted;
};

template <class T>
ObserverPtr<T> MakeObserver(std::function<void(const T&)> onNext, ErrorHandler onError = {},
                            CompletedHandler onCompleted = {}) {
    return std::make_shared<LambdaObserver<T>>(std::move(onNext), std::move(onError), std::move(onCompleted));
}

}  // namespace platform::rx
