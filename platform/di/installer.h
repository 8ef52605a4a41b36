#pragma once
// Installers group the bindings of one feature. A list of them is installed in
// ascending Order(); equal orders keep their list order.
//
//   class AudioInstaller final : public di::Installer {
//   public:
//       void InstallBindings(di::Container& c) override { c.Bind<IAudio>().To<Audio>().AsSingle(); }
//       int Order() const override { return -10; }   // before the default 0
//   };
//   di::InstallAll(container, {&audio, &gameplay});

#include <vector>

namespace platform::di {

class Container;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
    virtual int Order() const { return 0; }
};

void InstallAll(Container& container, std::vector<Installer*> installers);

// Any range of pointer-like installers (unique_ptr, shared_ptr, raw).
template <class Range>
void InstallAll(Container& container, const Range& installers) {
    std::vector<Installer*> list;
    for (const auto& installer : installers) list.push_back(&*installer);
    InstallAll(container, std::move(list));
}

}  // namespace platform::di
