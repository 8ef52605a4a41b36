#pragma once
// The gifts' registration: their "$type" classes (the config, the validator, the
// installer), their templates; called once from the meta layer's entry point.

namespace core {
struct LayerRegistry;
}

namespace meta {

void RegisterGifts(const core::LayerRegistry& layer);
// The types alone, for programs that read documents without a project.
void RegisterGiftTypes();

}  // namespace meta
