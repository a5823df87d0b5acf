/*
 * Turns a sound's element tree into a finished track. Perform reads the sound's own attributes and
 * hands its layers to Performance, which walks them depth first, adds each layer's placing to that
 * of its surroundings, and mixes the synthesised samples into one Track. Voices and parts are
 * looked up by name in the shared element. Attributes notes which names are asked for, so
 * leftovers can be refused only after an element has been fully read. One generator with a fixed
 * seed serves all layers, so the order of playing decides which random values each gets.
 */
#include "bake/sounds/Recipe.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "bake/sounds/Synth.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"

namespace nv::bake {
namespace {

constexpr int kDeepestNesting = 16;
// In decibels relative to full scale: -20 aims at a loudness of 10^(-20/20) = 0.1.
constexpr float kUsualLevel = -20;

// Reads an element's attributes, and finds those that nobody asked for.
class Attributes {
public:
    explicit Attributes(const Element& element) : m_element(element) {}

    // The name is noted even if the attribute is absent, in which case the given value comes back
    // as the default. Text that cannot be read is a fault and doesn't fall back to the default.
    template <class T>
    T Get(std::string_view name, T value) {
        m_asked.insert(name);
        const std::string* text = m_element.Find(name);
        if (text && !FromText(*text, value)) Fail(fmt::format("{}=\"{}\" is not understood", name, *text));
        // "nan" and "inf" read as numbers, but no sound can be made of them.
        if constexpr (std::is_floating_point_v<T>) {
            if (text && !std::isfinite(value)) Fail(fmt::format("{}=\"{}\" is not a number", name, *text));
        }
        return value;
    }

    template <class T>
    T Need(std::string_view name) {
        // An attribute that is present but empty is refused just like a missing one.
        if (m_element.Get(name).empty()) Fail(fmt::format("needs the attribute \"{}\"", name));
        return Get(name, T{});
    }

    // Call this last: an attribute that is read only afterwards would be reported as unknown.
    void RefuseOthers() const {
        for (const auto& [name, value] : m_element.attributes) {
            if (!m_asked.contains(name)) Fail(fmt::format("there is no attribute \"{}\"", name));
        }
    }

    [[noreturn]] void Fail(std::string_view cause) const { m_element.Fail(cause); }
    const Element& Source() const { return m_element; }

private:
    const Element& m_element;
    // These are views and not copies, so the names must outlive this object. The callers here pass
    // literals.
    std::set<std::string_view> m_asked;
};

// A mistake in what the shared file holds is named there, then at the layer that used it (once, where a part
// uses itself).
template <class Work>
void UsedBy(const Element& user, const Work& work) {
    try {
        work();
    } catch (const TemplateError& error) {
        const std::string link = "; " + Element::UsedBy(user.origin);
        const std::string_view what = error.what();
        // When a part recurses through the same element, the error unwinds through this handler
        // once a level. From the second time the message already ends in this link, and the error
        // passes on unchanged.
        if (what.ends_with(link)) throw;
        throw TemplateError(fmt::format("{}{}", what, link));
    }
}

// Where and how a layer sounds. Each layer adds to that of the layer around it.
struct Placing {
    // Start in seconds. Start, semitones and pan add up from layer to layer, while gain
    // multiplies.
    float at = 0;
    float gain = 1;
    float semitones = 0;
    float pan = 0;
    int depth = 0;

    // Works on its own copy of the pitches. Twelve semitones double them, so 440 becomes 880, and
    // a glide keeps its shape because each point is scaled by the same ratio.
    std::vector<float> Shifted(std::vector<float> hertz) const {
        for (float& pitch : hertz) pitch *= std::exp2(semitones / 12);
        return hertz;
    }
};

// "C4", "F#5", "Bb2".
float HertzOf(std::string_view note, const Attributes& source) {
    // A letter's position is its distance from C in semitones, with blanks for the black keys: C
    // is 0, E is 4, F is 5, B is 11.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    const std::size_t letter = note.size() == 2 || note.size() == 3 ? kScale.find(note[0]) : kScale.npos;
    // Flat, natural and sharp give 0, 1 and 2, and the 1 subtracted from the key below turns these
    // into -1, 0 and +1.
    const std::size_t sign = note.size() == 3 ? std::string_view("b #").find(note[1]) : 1;
    if (letter == kScale.npos || sign == kScale.npos || !std::isdigit(note.back())) {
        source.Fail(fmt::format("\"{}\" is no note", note));
    }
    // "F#5" gives 5 * 12 + (5 + 2) - 1 = 66, nine semitones above the concert A at 57, so 440 *
    // 2^(9/12), or about 740 Hz.
    const int key = (note.back() - '0') * 12 + static_cast<int>(letter + sign) - 1;
    return 440 * std::exp2((key - kConcertA) / 12.f);
}

// The steps of a line of music. Its bars must be equally long, which catches most slips of the pen.
std::vector<std::string> StepsOf(const std::string& line, const Attributes& source) {
    std::vector<std::string> steps;
    std::size_t bars = 0;
    const std::size_t barLength = ListItems(Split(line, '|').front()).size();
    for (const std::string& bar : Split(line, '|')) {
        for (const std::string_view step : ListItems(bar)) steps.emplace_back(step);
        // The total is compared, not the single bar: with four steps to a bar, 12 must have been
        // gathered after the third. Since earlier bars have passed, a mismatch belongs to the
        // current one.
        if (steps.size() != ++bars * barLength)
            source.Fail(fmt::format("bar {} is not as long as the first", bars));
    }
    return steps;
}

class Performance {
public:
    Performance(const Element& shared, float loopSeconds, float step)
        : m_shared(shared), m_track(loopSeconds), m_step(step) {}

    Track& Result() { return m_track; }

    void PlayLayers(const Element& parent, const Placing& placing) {
        // Only parts nest, and each level adds one to the depth. Sixteen parts inside each other
        // still play; the next is taken for a cycle and fails before the stack runs out.
        if (placing.depth > kDeepestNesting) parent.Fail("this part uses itself");
        for (const Element& layer : parent.children) PlayLayer(layer, placing);
    }

private:
    // The placing is taken by value, so what one layer adds doesn't leak into its siblings.
    void PlayLayer(const Element& layer, Placing placing) {
        Attributes given(layer);
        placing.at += given.Get("at", 0.f);
        placing.gain *= given.Get("gain", 1.f);
        placing.semitones += given.Get("pitch", 0.f);
        placing.pan += given.Get("pan", 0.f);
        ++placing.depth;
        if (layer.tag == "Tone") {
            PlayTone(given, placing);
        } else if (layer.tag == "Noise") {
            PlayNoise(given, placing);
        } else if (layer.tag == "Notes") {
            PlaySteps(StepsOf(given.Need<std::string>("notes"), given), given, placing);
        } else if (layer.tag == "Chords") {
            PlaySteps(SpreadChords(given), given, placing);
        } else if (layer.tag == "Part") {
            PlayPart(given, placing);
        } else {
            given.Fail("there is no such layer");
        }
        // This has to follow the playing, because the methods above ask for the attributes of
        // their own kind of layer.
        given.RefuseOthers();
    }

    void PlayTone(Attributes& given, const Placing& placing) {
        const std::vector<float> hertz = placing.Shifted(given.Need<std::vector<float>>("hz"));
        Mix(Play(VoiceOf(given), hertz, given.Need<float>("length")), placing);
    }

    void PlayNoise(Attributes& given, const Placing& placing) {
        Noise noise{.hertz = placing.Shifted(given.Need<std::vector<float>>("hz"))};
        // In a loop of 8 seconds the bed lasts 10 and takes 2 to rise. Its last 2 seconds wrap
        // round onto the first 2, where the falling and rising fades cross. "attack" and "fall"
        // aren't asked for on this path, so a bed that gives them is refused.
        if (m_track.Loops() && !given.Get("length", std::optional<float>())) {
            // A bed fills the loop, and its end fades over into its start.
            noise.attack = m_track.Seconds() / 4;
            noise.seconds = m_track.Seconds() + noise.attack;
            noise.fall = 0;
        } else {
            noise.seconds = given.Need<float>("length");
            noise.attack = given.Get("attack", noise.attack);
            noise.fall = given.Get("fall", noise.fall);
            // Play divides by the length less the attack when the noise has a fall, so that
            // difference must stay above zero.
            if (noise.attack >= noise.seconds) given.Fail("the attack must be shorter than the length");
        }
        noise.sharpness = given.Get("sharp", noise.sharpness);
        Mix(Play(noise, m_random), placing);
    }

    // Each chord becomes one round of the pattern, whose digits pick its notes.
    static std::vector<std::string> SpreadChords(Attributes& given) {
        const std::vector<std::string> pattern = StepsOf(given.Need<std::string>("pattern"), given);
        std::vector<std::string> steps;
        for (const std::string& chord : StepsOf(given.Need<std::string>("chords"), given)) {
            const std::vector<std::string> notes = Split(chord, '+');
            for (const std::string& step : pattern) {
                std::vector<std::string> picked;
                for (const char digit : step) {
                    // Digits count from 0 and wrap round the chord: with C4+E4+G4, "1" picks E4,
                    // "3" picks C4 again, and "02" picks C4+G4.
                    if (std::isdigit(digit)) picked.push_back(notes[(digit - '0') % notes.size()]);
                }
                // A step without digits is passed on as it is, which keeps rests and holds working
                // inside a pattern.
                steps.push_back(picked.empty() ? step : Join(picked, "+"));
            }
        }
        return steps;
    }

    void PlaySteps(const std::vector<std::string>& steps, Attributes& given, const Placing& placing) {
        constexpr float kStrum = 0.012f;
        constexpr float kSoftestTouch = 0.82f;
        const Voice voice = VoiceOf(given);
        const float step = given.Get("step", m_step);
        for (std::size_t index = 0; index < steps.size(); ++index) {
            // "." is a rest. A "-" lengthens the note before it, which has already counted it, so
            // there is nothing to start here.
            if (steps[index] == "." || steps[index] == "-") continue;
            // "C4 - - E4" holds C4 for three steps, or 0.24 seconds at a step of 0.08.
            std::size_t held = 1;
            while (index + held < steps.size() && steps[index + held] == "-") ++held;
            Placing note = placing;
            note.at += index * step;
            // The touch is drawn once a step, so the notes of a chord share it.
            note.gain *= m_random.Range(kSoftestTouch, 1.f);
            for (const std::string& name : Split(steps[index], '+')) {
                Mix(Play(voice, note.Shifted({HertzOf(name, given)}), held * step), note);
                // The notes of a chord start slightly apart, the third 0.024 seconds after the
                // first.
                note.at += kStrum;
            }
        }
    }

    void PlayPart(Attributes& given, const Placing& placing) {
        const Element& part = Shared("Part", given.Need<std::string>("use"), given);
        const int count = given.Get("count", 1);
        const float over = given.Get("over", 0.f);
        const float scatter = given.Get("scatter", 0.f);
        const float rise = given.Get("rise", 0.f);
        const float vary = given.Get("vary", 0.f);
        const float lastGain = given.Get("lastGain", 1.f);
        for (int i = 0; i < count; ++i) {
            // The copy's place in the series, from 0 towards 1. Four copies over 2 seconds without
            // scatter start at 0, 0.5, 1 and 1.5. The last has a share of 0.75, so it gets three
            // quarters of the rise and of the way to lastGain. Scatter moves a copy later, by up
            // to one slot at a scatter of 1.
            const float share = (i + scatter * m_random.Value()) / count;
            Placing one = placing;
            one.at += share * over;
            one.semitones += share * rise + m_random.Range(-vary, vary);
            one.gain *= Lerp(1, lastGain, share) * (1 - scatter * m_random.Value() / 2);
            one.pan += scatter * m_random.Range(-0.6f, 0.6f);
            UsedBy(given.Source(), [&] { PlayLayers(part, one); });
        }
    }

    // The voice has its own Attributes, so a mistake in it is reported at the shared element first
    // and then at the layer. The layer's own set only notes "voice".
    Voice VoiceOf(Attributes& given) const {
        Attributes source(Shared("Voice", given.Need<std::string>("voice"), given));
        Voice voice;
        UsedBy(given.Source(), [&] {
            // The value isn't used, but asking for it keeps RefuseOthers from rejecting the name.
            source.Need<std::string>("name");
            voice.partials = source.Need<std::vector<Vec3>>("partials");
            voice.attack = source.Get("attack", voice.attack);
            voice.release = source.Get("release", voice.release);
            voice.vibrato = source.Get("vibrato", voice.vibrato);
            source.RefuseOthers();
        });
        return voice;
    }

    // The first entry with this tag and name wins. The result refers into the shared element,
    // which must outlive the performance.
    const Element& Shared(std::string_view tag, const std::string& name, const Attributes& user) const {
        const auto found = std::ranges::find_if(m_shared.children, [&](const Element& entry) {
            return entry.tag == tag && entry.Get("name") == name;
        });
        if (found == m_shared.children.end())
            user.Fail(fmt::format("there is no {} \"{}\"", ToLower(tag), name));
        return *found;
    }

    void Mix(const Samples& samples, const Placing& placing) {
        m_track.Mix(samples, placing.at, placing.gain, placing.pan);
    }

    const Element& m_shared;
    Track m_track;
    float m_step;
    RandomGenerator m_random{1};
};

}  // namespace

Track Perform(const Element& sound, const Element& shared) {
    constexpr float kUsualStep = 0.08f;
    Attributes given(sound);
    given.Need<std::string>("name");
    // Without "loop" the length is 0, which gives a track that grows with its layers.
    Performance performance(shared, given.Get("loop", 0.f), given.Get("step", kUsualStep));
    performance.PlayLayers(sound, {});
    Track track = std::move(performance.Result());
    // Reverb comes before levelling because it changes both the loudness and the peaks that Level
    // measures.
    track.AddReverb(given.Get("reverb", 0.f));
    try {
        track.Level(given.Get("level", kUsualLevel));
    } catch (const std::invalid_argument& error) {
        // Level knows nothing of elements, so its complaint about a silent sound is raised again
        // here, at the place of the sound.
        given.Fail(error.what());
    }
    given.RefuseOthers();
    return track;
}

}  // namespace nv::bake
