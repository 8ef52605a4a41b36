// Writes the game's small sound clips (16-bit mono WAV) into content/sounds/ and prints
// each clip's length for the sound database. Deterministic: the same files every run.
//   generate_sounds <content/sounds>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Clip {
    std::string Name;
    int Rate;
    double Seconds;
    std::function<double(double t)> Wave;  // -1..1 at time t
};

// A small linear-congruential noise, so the files never depend on the library's random.
double Noise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / double(1u << 24) * 2.0 - 1.0;
}

bool WriteWav(const std::string& path, int rate, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(uint32_t(rate));
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(bytes));
    return bool(out);
}

double Tone(double t, double hz) { return std::sin(2.0 * kPi * hz * t); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_sounds <content/sounds>\n");
        return 2;
    }
    const std::string dir = argv[1];
    uint32_t noise = 12345u;
    // A four-chord loop (C, A minor, F, G), two notes a beat, at 120 beats a minute.
    const double chords[4][3] = {{261.63, 329.63, 392.00}, {220.00, 261.63, 329.63}, {174.61, 220.00, 261.63}, {196.00, 246.94, 293.66}};
    const std::vector<Clip> clips = {
        {"click", 44100, 0.05, [](double t) { return Tone(t, 1800.0) * std::exp(-t * 90.0); }},
        {"pickup", 44100, 0.18,
         [](double t) { return (t < 0.08 ? Tone(t, 880.0) : Tone(t, 1318.5)) * std::exp(-t * 14.0) * 0.8; }},
        {"break", 44100, 0.30,
         [&noise](double t) { return (Noise(noise) * 0.7 + Tone(t, 140.0) * 0.3) * std::exp(-t * 12.0); }},
        // A pane shattering: a bright crack, then high inharmonic rings and tinkling
        // splinters that die away.
        {"glass", 44100, 0.5,
         [&noise](double t) {
             const double crack = Noise(noise) * std::exp(-t * 60.0);
             const double rings = (Tone(t, 2793.0) * std::exp(-t * 9.0) + Tone(t, 4186.0) * std::exp(-t * 13.0) +
                                   Tone(t, 5274.0) * std::exp(-t * 17.0) + Tone(t, 6645.0) * std::exp(-t * 22.0)) / 4.0;
             const double tinkle = Noise(noise) * (std::fmod(t * 37.0, 1.0) < 0.12 ? 1.0 : 0.0) * std::exp(-t * 7.0);
             return 0.55 * crack + 0.35 * rings + 0.25 * tinkle;
         }},
        {"music", 22050, 8.0,
         [&chords](double t) {
             const int bar = int(t / 2.0) % 4;
             const double beat = std::fmod(t, 0.5);
             const int note = int(t / 0.25) % 3;
             const double pad = (Tone(t, chords[bar][0]) + Tone(t, chords[bar][1]) + Tone(t, chords[bar][2])) / 3.0;
             const double pluck = Tone(t, chords[bar][note] * 2.0) * std::exp(-std::fmod(t, 0.25) * 10.0);
             return 0.25 * pad + 0.25 * pluck * (beat < 0.25 ? 1.0 : 0.8);
         }},
    };
    for (const Clip& clip : clips) {
        const size_t count = size_t(std::lround(clip.Seconds * clip.Rate));
        std::vector<int16_t> samples(count);
        for (size_t i = 0; i < count; ++i) {
            double v = clip.Wave(double(i) / clip.Rate);
            // Short fades at both ends so no clip starts or stops with a click (the
            // music's ends meet, so its loop is seamless).
            const double edge = std::min(double(i), double(count - 1 - i)) / (clip.Rate * 0.004);
            if (clip.Name != "music") v *= std::min(1.0, edge);
            samples[i] = int16_t(std::lround(std::fmax(-1.0, std::fmin(1.0, v)) * 32000.0));
        }
        const std::string path = dir + "/" + clip.Name + ".wav";
        if (!WriteWav(path, clip.Rate, samples)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s %.6f\n", clip.Name.c_str(), double(count) / clip.Rate);
    }
    return 0;
}
