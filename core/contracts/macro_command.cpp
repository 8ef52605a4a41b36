/*
 * Runs several commands as one and reports a single outcome, either child by child or all started
 * together. Each child gets a completion handler before it is executed; the handler unsubscribes
 * itself on the first report and then moves the composite on or fails it. In a sequence the
 * handler starts the next child, in a parallel run it shortens the list of pending ones.
 */
#include "core/contracts/macro_command.h"

#include <algorithm>

#include "platform/log/log.h"

namespace core {

void SequenceCommand::Add(std::shared_ptr<ICommand> command) { m_queue.push_back(std::move(command)); }

void SequenceCommand::Execute() { RunNext(); }

void SequenceCommand::RunNext() {
    if (m_queue.empty()) {
        OnCompleted(true);
        return;
    }
    // The child leaves the queue before it runs: if it completes inside Execute, RunNext is
    // entered again and must find the following child in front. The local pointer keeps this one
    // alive until Execute returns.
    std::shared_ptr<ICommand> child = std::move(m_queue.front());
    m_queue.pop_front();
    // The handler holds the sequence alive until the child reports.
    auto self = KeepAlive();
    // The token's value is known only after the subscription is made, so the handler shares a cell
    // that is filled in afterwards.
    auto token = std::make_shared<platform::SignalToken>(0);
    *token = child->Completed() += [this, self, token](ICommand& done, bool result) {
        done.Completed() -= *token;
        if (result) {
            RunNext();
        } else {
            platform::Log::Error(
                platform::Str("Error on execute command ", done.ToString(), ". Sequence command failed."));
            // The children still queued are not started.
            OnCompleted(false);
        }
    };
    child->Execute();
}

void ParallelCommand::Add(std::shared_ptr<ICommand> command) { m_children.push_back(std::move(command)); }

void ParallelCommand::Execute() {
    if (m_children.empty()) {
        OnCompleted(true);
        return;
    }
    auto self = KeepAlive();
    // Moving the children to a local list ends the composite's ownership of them when this
    // function returns.
    const auto children = std::move(m_children);
    m_children.clear();
    // All children are listed before the first one starts. If A and B both complete inside
    // Execute, A leaves one entry and B empties the list; listing each just before its start would
    // report success after A alone.
    for (const auto& child : children) m_pending.push_back(child.get());
    for (const auto& child : children) {
        auto token = std::make_shared<platform::SignalToken>(0);
        *token = child->Completed() += [this, self, token](ICommand& done, bool result) {
            done.Completed() -= *token;
            if (result) {
                auto it = std::find(m_pending.begin(), m_pending.end(), &done);
                if (it != m_pending.end()) m_pending.erase(it);
                if (m_pending.empty()) OnCompleted(true);
            } else {
                // The failed child stays listed, so the composite can never succeed later.
                platform::Log::Error(
                    platform::Str("Error on execute command ", done.ToString(), ". Parallel command failed."));
                OnCompleted(false);
            }
        };
        child->Execute();
    }
}

std::shared_ptr<MacroCommand> CustomMacroCommandsFactory::Create(MacroCommandType type) const {
    switch (type) {
        case MacroCommandType::Sequence: return m_sequences.Create();
        case MacroCommandType::Parallel: return m_parallels.Create();
    }
    return nullptr;
}

}  // namespace core
