#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/contracts/abstract_command.h"
#include "platform/di/factory.h"
#include "platform/di/inject.h"

namespace core {

enum class MacroCommandType : int32_t { Sequence = 0, Parallel = 1 };

// A composite of child commands; children are added before Execute. A composite
// holds its children until it executes them; a running child is kept alive by what
// it waits on, and its completion handler keeps the composite alive in turn, so no
// ownership cycle outlives a command that never completes.
class MacroCommand : public AbstractCommand {
public:
    virtual void Add(std::shared_ptr<ICommand> command) = 0;
};

// Runs its children one after another and fails at the first failing child.
class SequenceCommand : public MacroCommand {
public:
    using Factory = platform::di::Factory<SequenceCommand>;

    void Add(std::shared_ptr<ICommand> command) override;
    void Execute() override;

private:
    void RunNext();
    std::deque<std::shared_ptr<ICommand>> m_queue;
};

// Starts every child at once; succeeds when all have succeeded, fails at the first
// failure without waiting for the others.
class ParallelCommand : public MacroCommand {
public:
    using Factory = platform::di::Factory<ParallelCommand>;

    void Add(std::shared_ptr<ICommand> command) override;
    void Execute() override;

private:
    std::vector<std::shared_ptr<ICommand>> m_children;
    std::vector<const ICommand*> m_pending;  // children still running; never dereferenced
};

// Makes a new composite of the asked kind; any other value gives none.
using MacroCommandsFactory = platform::di::Factory<MacroCommand, MacroCommandType>;

// Serves MacroCommandsFactory from the two composites' own factories:
//   c.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
class CustomMacroCommandsFactory {
public:
    using Inject = platform::di::Inject<SequenceCommand::Factory, ParallelCommand::Factory>;
    CustomMacroCommandsFactory(SequenceCommand::Factory& sequences, ParallelCommand::Factory& parallels)
        : m_sequences(sequences), m_parallels(parallels) {}

    std::shared_ptr<MacroCommand> Create(MacroCommandType type) const;

private:
    SequenceCommand::Factory& m_sequences;
    ParallelCommand::Factory& m_parallels;
};

}  // namespace core
