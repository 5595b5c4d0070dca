/*
 * Synthesises the game's sounds from code, looked up by clip name. A Recipe is a closure that lays
 * tones, plucks and noise into a Writer for a given length, and small recipes combine into larger
 * ones. Sounds() pairs each name with a recipe and a way of closing its loop. GameSound wraps that
 * pair in a generator, so samples are computed only when the generator is called, and their peak
 * is evened out at the end.
 */
#include "scenes/data/GameSounds.h"

#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "scenes/data/SoundSynth.h"

namespace scenes {

namespace {

using namespace synth;
using Recipe = std::function<void(const Writer&, float length)>;

// Loops play under everything else for long stretches, so they sit lower than one-shots.
constexpr float kLoopPeak = 0.45f;
// Together with kLoopPeak this sets the final loudness, so the levels inside recipes mainly
// balance their layers.
constexpr float kShotPeak = 0.7f;

// --- Music: a plucked tune over a chord loop, in bars written around the buffer's end ----------

struct Tune {
    int root;                   // semitones from A4
    std::array<int, 4> chords;  // scale-degree roots of the four-bar progression, in semitones
    // Every draw moves the sequence on, so adding or removing one in PlayTune changes all the
    // notes after it.
    std::uint32_t seed;         // picks the melody
};

constexpr std::array<int, 5> kPentatonic = {0, 2, 4, 7, 9};
// Sixteen bars play the four-chord progression four times; keep this a multiple of four so the
// loop ends on a resolving bar.
constexpr int kBars = 16;

void PlayTune(const Tune& tune, const Writer& w, float length) {
    // The tempo follows from the clip's length: 32 seconds give bars of 2 seconds and beats of
    // 0.5.
    const float bar = length / kBars, beat = bar / 4.0f;
    Noise pick(tune.seed);
    auto choose = [&pick](int n) {
        // Maps a draw from -1..1 to 0..n-1: with n = 4, a draw of 0.5 gives 0.75 * 4 = 3. A draw
        // of exactly 1 would give 4, which the remainder turns into 0.
        return static_cast<int>((pick.Next() * 0.5f + 0.5f) * static_cast<float>(n)) % n;
    };
    for (int b = 0; b < kBars; ++b) {
        const float at = static_cast<float>(b) * bar;
        const int chord = tune.root + tune.chords[static_cast<std::size_t>(b % 4)];
        // The chord on the sixth degree, 9 semitones up, is the minor one in a major key. Other
        // roots get a major third, so a progression using the second or third degree would need
        // this test extended.
        const bool minor = tune.chords[static_cast<std::size_t>(b % 4)] == 9;
        // The bass lies two octaves below the chord root, and the next line answers on the third
        // beat a fifth higher: a chord of 10 plays -14, then -7.
        Pluck(w, at, beat * 1.8f, Note(chord - 24), 0.28f);
        Pluck(w, at + 2.0f * beat, beat * 1.8f, Note(chord - 17), 0.2f);
        for (int third : {0, minor ? 3 : 4, 7}) Pluck(w, at, bar * 0.95f, Note(chord - 12 + third), 0.07f);
        // Eighth notes from the pentatonic scale, a few left out; the last bar of four resolves.
        for (int e = 0; e < 8; ++e) {
            // One draw in four leaves a rest. In every fourth bar the last two eighths stay empty,
            // making room for the closing note on the last beat.
            if (choose(4) == 0 || (b % 4 == 3 && e >= 6))
                continue;
            // Five scale notes over two octaves, so the melody stays 0 to 21 semitones above the
            // root.
            const int step = kPentatonic[static_cast<std::size_t>(choose(5))] + 12 * choose(2);
            Pluck(w, at + static_cast<float>(e) * beat * 0.5f, beat * 0.9f, Note(tune.root + step), 0.16f);
        }
        // The note lasts half a beat beyond its bar. In the last bar of a 32-second clip it runs
        // from 31.5 to 32.25, and the wrapping Writer carries the tail to the start.
        if (b % 4 == 3)
            Pluck(w, at + 3.0f * beat, beat * 1.5f, Note(tune.root + 12), 0.16f);
    }
}

Recipe Music(Tune tune) {
    // The tune is captured by value because the recipe outlives the argument.
    return [tune](const Writer& w, float length) { PlayTune(tune, w, length); };
}

// --- Short sounds --------------------------------------------------------------------------------

Recipe Blip(float from, float to, float level = 0.6f) {
    return [=](const Writer& w, float length) {
        Tone(w, 0.0f, length, from, to, level, {0.003f, 0.0f, length * 0.4f}, 0.2f);
    };
}

// Notes one after the other (a chime, a fanfare).
Recipe Arpeggio(std::vector<int> notes, float level = 0.45f) {
    return [notes = std::move(notes), level](const Writer& w, float length) {
        // Two spare steps let the last note ring. Four notes in 0.9 seconds start 0.15 apart, the
        // last at 0.45, and each sounds until the clip ends. The addition also avoids dividing by
        // zero for an empty list.
        const float step = length / static_cast<float>(notes.size() + 2);
        for (std::size_t i = 0; i < notes.size(); ++i)
            Pluck(w, static_cast<float>(i) * step, length - static_cast<float>(i) * step, Note(notes[i]),
                  level);
    };
}

// A struck object: a few inharmonic partials decaying at once.
Recipe Clink(float hz, float decay, float level = 0.5f) {
    return [=](const Writer& w, float length) {
        // The higher a partial, the quieter and shorter it is: a decay of 0.15 becomes about 0.054
        // at ratio 2.76 and 0.028 at 5.4.
        for (auto [ratio, part] :
             std::array<std::pair<float, float>, 3>{{{1.0f, 1.0f}, {2.76f, 0.5f}, {5.4f, 0.25f}}})
            Tone(w, 0.0f, length, hz * ratio, hz * ratio, level * part, {0.001f, 0.0f, decay / ratio});
    };
}

// A low knock: a falling tone with a click of noise on top.
Recipe Thud(float hz, float level = 0.7f) {
    return [=](const Writer& w, float length) {
        // The pitch starts at 1.6 times the target, so 140 Hz falls from 224.
        Tone(w, 0.0f, length, hz * 1.6f, hz, level, {0.002f, 0.0f, length * 0.3f});
        // The click keeps its 0.05 seconds whatever the clip's length, so long and short knocks
        // start alike.
        NoiseBurst(w, 0.0f, 0.05f, 200.0f, 3000.0f, level * 0.5f, {0.001f, 0.0f, 0.02f}, 7);
    };
}

Recipe Swish(float lowHz, float highHz, float level = 0.8f, std::uint32_t seed = 3) {
    return [=](const Writer& w, float length) {
        NoiseBurst(w, 0.0f, length, lowHz, highHz, level, {length * 0.35f, 0.0f, length * 0.4f}, seed);
    };
}

Recipe Both(Recipe a, Recipe b) {
    // Both parts write into the same buffer from time zero, so they sound together and not in
    // turn.
    return [a = std::move(a), b = std::move(b)](const Writer& w, float length) {
        a(w, length);
        b(w, length);
    };
}

// Two falling tones, the second a little late: a low "no".
Recipe Buzz(float from, float to) {
    return [=](const Writer& w, float length) {
        Tone(w, 0.0f, length * 0.45f, from, to, 0.4f, {0.005f, length * 0.2f, length * 0.15f}, 0.6f);
        // Starts before the first tone ends: in a 0.5-second clip the first covers 0 to 0.225 and
        // this one 0.2 to 0.475.
        Tone(w, length * 0.4f, length * 0.55f, from * 0.9f, to * 0.8f, 0.4f,
             {0.005f, length * 0.2f, length * 0.2f}, 0.6f);
    };
}

// A squeak: a tone wobbling as it glides.
Recipe Squeak(float from, float to) {
    return [=](const Writer& w, float length) {
        Tone(w, 0.0f, length * 0.6f, from, to, 0.35f, {0.02f, length * 0.2f, length * 0.2f}, 0.4f);
        // A second voice 5 percent sharp enters late and roughens the tone.
        Tone(w, length * 0.15f, length * 0.5f, from * 1.05f, to * 1.05f, 0.2f, {0.02f, 0.0f, length * 0.3f});
    };
}

// Sparkles: quick rising chirps one after the other.
Recipe Sparkle(int count, float baseHz) {
    return [=](const Writer& w, float length) {
        const float step = length / static_cast<float>(count + 2);
        for (int i = 0; i < count; ++i) {
            // Each chirp starts about three semitones above the one before: from 1800 Hz, five of
            // them begin near 1800, 2142, 2549, 3033 and 3610.
            const float hz = baseHz * std::pow(1.19f, static_cast<float>(i));
            Tone(w, static_cast<float>(i) * step, step * 2.5f, hz, hz * 1.5f, 0.3f, {0.002f, 0.0f, step});
        }
    };
}

// A short square-ish tune, as out of a television.
Recipe Jingle() {
    return [](const Writer& w, float length) {
        const std::array<int, 8> tune = {3, 7, 10, 15, 10, 12, 15, 19};
        // Nine steps for eight notes: the last starts at step 7 and lasts 1.2 steps, so it ends
        // inside the clip.
        const float step = length / 9.0f;
        for (std::size_t i = 0; i < tune.size(); ++i)
            Tone(w, static_cast<float>(i) * step, step * 1.2f, Note(tune[i]), Note(tune[i]), 0.3f,
                 {0.004f, step * 0.5f, step * 0.4f}, 0.5f);
    };
}

// --- Loops: steady textures that the seamless helper closes --------------------------------------

Recipe Texture(float lowHz, float highHz, float level, float swings, float floor, std::uint32_t seed) {
    return [=](const Writer& w, float length) {
        PulsedNoise(w, 0.0f, length, lowHz, highHz, level, swings, floor, seed);
    };
}

Recipe Hum(float hz, float level) {
    return [=](const Writer& w, float length) {
        Tone(w, 0.0f, length, hz, hz, level, {0.001f, length, 1.0f}, 0.5f);
    };
}

// Knocks at a steady beat (a hammer, a ratchet).
Recipe Beats(int count, Recipe knock, float knockLength) {
    return [=](const Writer& w, float length) {
        const float step = length / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const std::size_t first = w.Samples(static_cast<float>(i) * step);
            // A recipe has no start time and writes from zero, so each knock is rendered into a
            // small buffer of its own and then added at its beat. That buffer does not wrap;
            // wrapping is left to the outer Writer.
            Buffer one(w.Samples(knockLength), 0.0f);
            knock(Writer{one, w.rate, false}, knockLength);
            for (std::size_t k = 0; k < one.size(); ++k) w.Add(first + k, one[k]);
        }
    };
}

// Birds: chirps scattered over the loop, each a quick warble.
Recipe Birds() {
    return [](const Writer& w, float length) {
        Noise when(11);
        // About five chirps in two seconds: a 6-second loop gets 15. The fixed seed scatters them
        // the same way each time.
        const int count = static_cast<int>(length * 2.5f);
        for (int i = 0; i < count; ++i) {
            // A chirp may start right at the end. Its three notes take 0.2 seconds, so the entry
            // uses Loop::Wrap to carry the rest to the start.
            const float at = (when.Next() * 0.5f + 0.5f) * length;
            const float hz = 2400.0f + 900.0f * when.Next();
            for (int j = 0; j < 3; ++j)
                Tone(w, at + 0.07f * static_cast<float>(j), 0.06f, hz, hz * 1.3f, 0.18f,
                     {0.005f, 0.0f, 0.03f});
        }
    };
}

// How a loop is closed: notes and knocks wrap around the end; textures are cross-faded.
enum class Loop { None, Wrap, Fade };
constexpr float kLoopFade = 0.12f;

// The names view string literals, which outlive the table. One-shots leave out the last field and
// get Loop::None.
struct Sound {
    std::string_view name;
    Recipe recipe;
    Loop loop = Loop::None;
};

// A name must equal the part of the clip's path after the last slash, which is what AddClip looks
// up. One entry is spelled with U+0421, a Cyrillic letter that looks like a Latin C; typing the
// Latin letter there would break the match.
const std::vector<Sound>& Sounds() {
    static const std::vector<Sound> sounds = {
        // Music of the rotation: the house, then the three task tracks.
        {"Meny", Music({3, {0, 7, 9, 5}, 101}), Loop::Wrap},
        {"Kitchen", Music({-2, {0, 5, 7, 5}, 202}), Loop::Wrap},
        {"Room", Music({0, {9, 5, 0, 7}, 303}), Loop::Wrap},
        {"Cabinet", Music({5, {0, 9, 5, 7}, 404}), Loop::Wrap},
        // Buttons.
        {"ButtonPlay", Blip(880.0f, 1320.0f)},
        {"ButtonQuit", Blip(990.0f, 660.0f)},
        // Level one-shots.
        {"Wisp", Swish(800.0f, 6000.0f, 0.9f, 21)},
        {"SoapingDone", Arpeggio({3, 7, 10, 15})},
        {"DishesClear", Sparkle(5, 1800.0f)},
        {"Krane", Squeak(500.0f, 800.0f)},
        {"DishesDone", Arpeggio({3, 10, 15, 19, 22})},
        {"LevelDone", Arpeggio({3, 7, 10, 15, 19, 22, 27}, 0.5f)},
        {"TakeItems", Blip(500.0f, 900.0f, 0.5f)},
        {"Magic_7", Sparkle(7, 1200.0f)},
        {"Take", Clink(2100.0f, 0.15f, 0.35f)},
        {"Drop", Clink(1500.0f, 0.2f, 0.45f)},
        {"Pots", Both(Clink(420.0f, 0.35f, 0.5f), Thud(120.0f, 0.3f))},
        {"Saund", Jingle()},
        {"WrongItem", Buzz(300.0f, 220.0f)},
        {"ReturnItem", Both(Blip(700.0f, 350.0f, 0.35f), Swish(400.0f, 3000.0f, 0.4f, 5))},
        {"DropTrash", Both(Swish(300.0f, 4000.0f, 0.6f, 9), Thud(90.0f, 0.5f))},
        {"Blanket", Swish(150.0f, 1500.0f, 1.0f, 13)},
        {"Nail", Both(Clink(1800.0f, 0.08f, 0.3f), Thud(160.0f, 0.6f))},
        {"OpenCap", Squeak(300.0f, 520.0f)},
        {"Krane\u0421lose", Squeak(800.0f, 450.0f)},
        {"DropSpoon", Clink(2600.0f, 0.18f, 0.4f)},
        {"Move", Swish(600.0f, 5000.0f, 0.6f, 17)},
        {"CloseCap", Thud(110.0f, 0.7f)},
        // Tool loops.
        {"Soaping", Both(Texture(1500.0f, 7000.0f, 0.5f, 3.0f, 0.4f, 31), Sparkle(6, 2500.0f)), Loop::Fade},
        {"Water", Texture(300.0f, 5000.0f, 0.9f, 1.0f, 0.8f, 32), Loop::Fade},
        {"Rub", Texture(400.0f, 3000.0f, 1.2f, 5.0f, 0.15f, 33), Loop::Fade},
        {"Reg", Texture(300.0f, 2500.0f, 1.1f, 4.0f, 0.2f, 34), Loop::Fade},
        {"Washing", Texture(800.0f, 4500.0f, 0.9f, 2.5f, 0.3f, 35), Loop::Fade},
        {"Vacuum", Both(Hum(110.0f, 0.18f), Texture(500.0f, 6000.0f, 0.6f, 0.4f, 0.85f, 36)), Loop::Fade},
        {"ClearDusd", Texture(1000.0f, 8000.0f, 0.7f, 2.5f, 0.25f, 37), Loop::Fade},
        {"ClearFlor", Texture(250.0f, 3500.0f, 1.0f, 1.7f, 0.2f, 38), Loop::Fade},
        {"Hammer", Beats(2, Thud(140.0f, 0.7f), 0.2f), Loop::Wrap},
        {"Screwdriver", Beats(6, Clink(3200.0f, 0.03f, 0.3f), 0.08f), Loop::Wrap},
        {"Bird", Birds(), Loop::Wrap},
    };
    return sounds;
}

// Searches from the top, so the first of two equal names wins. The pointer stays valid because the
// table never changes once built.
const Sound* Find(std::string_view name) {
    for (const Sound& s : Sounds())
        if (s.name == name)
            return &s;
    return nullptr;
}

}  // namespace

// An unknown name gives an empty generator instead of an error, so a misspelt clip has no recipe
// behind it.
engine::ClipGenerator GameSound(std::string_view clipName) {
    const Sound* sound = Find(clipName);
    if (sound == nullptr)
        return {};
    return [recipe = sound->recipe, loop = sound->loop](int rate, float length) {
        Buffer b;
        if (loop == Loop::Fade) {
            // Seamless makes its own buffer and runs the recipe itself, so the allocation below is
            // only for the other two modes.
            b = Seamless(rate, length, kLoopFade, recipe);
        } else {
            b.assign(static_cast<std::size_t>(std::lround(length * rate)), 0.0f);
            // A length that rounds to zero samples leaves nothing to write into or wrap around, so
            // the recipe is skipped.
            if (!b.empty())
                recipe(Writer{b, rate, loop == Loop::Wrap}, length);
        }
        Normalise(b, loop == Loop::None ? kShotPeak : kLoopPeak);
        return b;
    };
}

// False for a one-shot and for an unknown name alike, so it cannot tell whether a sound exists.
bool GameSoundLoops(std::string_view clipName) {
    const Sound* sound = Find(clipName);
    return sound != nullptr && sound->loop != Loop::None;
}

}  // namespace scenes
