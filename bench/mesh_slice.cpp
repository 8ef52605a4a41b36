// Cost of one cut of a pane: the pane's box (as a glass pane is built) sliced by a plane
// through its middle, and a piece of it sliced again, as a shattering pane does per cut.
#include <benchmark/benchmark.h>

#include "platform/render/mesh_builders.h"
#include "platform/render/mesh_slicer.h"

namespace {

void BM_SlicePane(benchmark::State& state) {
    const platform::MeshPtr pane = platform::meshes::Box(glm::vec3(2.0f, 1.5f, 0.05f));
    for (auto _ : state) {
        auto pieces = platform::SliceMesh(*pane, {0.1f, 0.0f, 0.0f}, {1.0f, 0.3f, 0.0f});
        benchmark::DoNotOptimize(pieces);
    }
}
BENCHMARK(BM_SlicePane);

void BM_SliceAPiece(benchmark::State& state) {
    const platform::MeshPtr pane = platform::meshes::Box(glm::vec3(2.0f, 1.5f, 0.05f));
    const auto first = platform::SliceMesh(*pane, {0.1f, 0.0f, 0.0f}, {1.0f, 0.3f, 0.0f});
    for (auto _ : state) {
        auto pieces = platform::SliceMesh(*first->Upper, {0.5f, 0.2f, 0.0f}, {-0.2f, 1.0f, 0.0f});
        benchmark::DoNotOptimize(pieces);
    }
}
BENCHMARK(BM_SliceAPiece);

}  // namespace
