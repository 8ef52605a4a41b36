#pragma once
// Shuffling and slicing helpers for vectors, and a scope that makes the global
// generator's draws repeatable.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/common/disposable.h"
#include "platform/engine/random.h"

namespace core {

class ArrayExt {
public:
    // A shuffled copy: each element draws a random non-negative 31-bit key and the copy
    // is sorted by key (stable for equal keys). The input stays as it is.
    // This form seeds from the clock; use the seeded form when the order must repeat.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& data) {
        std::mt19937 generator(static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        return OrderByKeys(data, generator);
    }

    // Same with std::mt19937 seeded with `seed`: its sequence is fixed by the C++
    // standard, so one seed gives one order on every build and platform.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& data, int seed) {
        std::mt19937 generator(static_cast<uint32_t>(seed));
        return OrderByKeys(data, generator);
    }

    // Copy of data[index, index + length). Throws std::out_of_range past the end.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& data, size_t index, size_t length) {
        if (index > data.size() || length > data.size() - index) {
            throw std::out_of_range("ArrayExt::SubArray: range outside the data");
        }
        return std::vector<T>(data.begin() + static_cast<std::ptrdiff_t>(index),
                              data.begin() + static_cast<std::ptrdiff_t>(index + length));
    }

private:
    template <class T>
    static std::vector<T> OrderByKeys(const std::vector<T>& data, std::mt19937& generator) {
        std::vector<std::pair<uint32_t, size_t>> keys(data.size());
        for (size_t i = 0; i < data.size(); ++i) keys[i] = {generator() >> 1, i};
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(data.size());
        for (const auto& key : keys) out.push_back(data[key.second]);
        return out;
    }
};

class ListExt {
public:
    // Fisher-Yates in place, drawing from platform::Random::Global().
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        platform::Random& random = platform::Random::Global();
        for (size_t i = list.size(); i > 1; --i) {
            const size_t k = static_cast<size_t>(random.Range(0, static_cast<int>(i)));
            std::swap(list[i - 1], list[k]);
        }
    }

    // Seeds the global generator with `seed` first and leaves it so: later global draws
    // continue from this seed. Wrap in PredictableRandom to keep the global stream.
    template <class T>
    static void Shuffle(std::vector<T>& list, int seed) {
        platform::Random::Global().InitState(static_cast<uint32_t>(seed));
        Shuffle(list);
    }
};

// For its lifetime the global generator runs from initSeed; Dispose (or destruction,
// whichever comes first) puts back the state it had before. Restores only once.
class PredictableRandom final : public platform::IDisposable {
public:
    explicit PredictableRandom(int initSeed);
    ~PredictableRandom() override { Dispose(); }
    PredictableRandom(const PredictableRandom&) = delete;
    PredictableRandom& operator=(const PredictableRandom&) = delete;

    void Dispose() override;

private:
    platform::Random::State m_saved;
    bool m_disposed = false;
};

}  // namespace core
