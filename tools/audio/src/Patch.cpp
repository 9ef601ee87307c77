/*
 * Builds a Patch from a recipe's key=value settings. FromParams reads each known key through
 * Params with its default and maps the osc and filter names to enums through fixed tables. It then
 * checks ranges and asks Params for keys that were never read. Reading every key before calling
 * Unused is what lets misspelt keys be reported.
 */
#include "Patch.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace {
std::vector<Partial> ParsePartials(const std::string& text) {
    // "ratio:amp:decayScale,ratio:amp,..."
    std::vector<Partial> out;
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        Partial part;
        std::stringstream fields(item);
        std::string f;
        int index = 0;
        // Fields fill ratio, amp and decayScale in order. Missing fields keep the Partial defaults
        // and any past the third are ignored, so '2:0.5' gives ratio 2, amp 0.5 and decayScale 1.
        while (std::getline(fields, f, ':')) {
            // std::stod throws std::invalid_argument on non-numeric text, and that exception
            // leaves FromParams as it is.
            double v = std::stod(f);
            if (index == 0) part.ratio = v;
            if (index == 1) part.amp = v;
            if (index == 2) part.decayScale = v;
            ++index;
        }
        out.push_back(part);
    }
    return out;
}
}  // namespace

Patch Patch::FromParams(const std::string& name, const Params& p) {
    static const std::map<std::string, Osc> kOsc = {
        {"sine", Osc::Sine},   {"tri", Osc::Tri},     {"saw", Osc::Saw}, {"square", Osc::Square},
        {"noise", Osc::Noise}, {"pluck", Osc::Pluck}, {"fm", Osc::Fm},   {"partials", Osc::Partials}};
    static const std::map<std::string, Filter> kFilter = {
        {"none", Filter::None}, {"lp", Filter::Low}, {"hp", Filter::High}, {"bp", Filter::Band}};

    Patch patch;
    patch.name = name;
    std::string osc = p.Str("osc", "sine");
    if (!kOsc.count(osc)) throw std::runtime_error("unknown osc '" + osc + "'");
    patch.osc = kOsc.at(osc);
    patch.gain = p.Num("gain", 1);
    patch.pan = p.Num("pan", 0);
    patch.reverbSend = p.Num("rev", 1);
    patch.pitch = p.Num("pitch", 440);

    patch.attack = p.Num("a", 0.005);
    patch.decay = p.Num("d", 0.3);
    patch.sustain = p.Num("s", 1);
    patch.release = p.Num("r", 0.15);
    // The ring default depends on the sustain read just above: s=0 makes ring default to on, and
    // s=0.5 makes it default to off.
    patch.ring = p.Num("ring", patch.sustain <= 0 ? 1 : 0) != 0;

    patch.bend = p.Num("bend", 0);
    patch.bendTime = p.Num("bendt", 0.05);
    patch.slide = p.Num("slide", 0);
    patch.slideTime = p.Num("slidet", 0);
    patch.vibrato = p.Num("vib", 0);
    patch.vibratoHz = p.Num("vibhz", 5);
    patch.vibratoDelay = p.Num("vibdelay", 0.2);

    // Truncated to int here and range-checked only below, so unison=2.7 becomes 2.
    patch.unison = static_cast<int>(p.Num("unison", 1));
    patch.detune = p.Num("detune", 0);
    patch.spread = p.Num("spread", 0);
    patch.pulseWidth = p.Num("pw", 0.5);
    patch.fmCarrier = p.Num("cr", 1);
    patch.fmModulator = p.Num("mr", 1);
    patch.fmIndex = p.Num("index", 0);
    patch.fmIndexDecay = p.Num("idecay", 0);
    patch.fmIndexSustain = p.Num("isus", 0);
    // Only an explicit partials key replaces the default empty list.
    if (p.Has("partials")) patch.partials = ParsePartials(p.Str("partials", ""));
    patch.pluckBright = p.Num("bright", 0.5);
    patch.pluckDamp = p.Num("damp", 0.5);

    patch.noise = p.Num("noise", 0);
    patch.noiseDecay = p.Num("nd", 0);
    patch.noiseCut = p.Num("ncut", 0);
    patch.noiseQ = p.Num("nq", 1);
    patch.noiseKeyed = p.Num("nkey", 0) != 0;

    std::string filter = p.Str("filter", "none");
    if (!kFilter.count(filter)) throw std::runtime_error("unknown filter '" + filter + "'");
    patch.filter = kFilter.at(filter);
    patch.cutoff = p.Num("cutoff", 20000);
    patch.q = p.Num("q", 0.707);
    patch.filterEnv = p.Num("fenv", 1);
    patch.filterDecay = p.Num("fdecay", 0.2);
    patch.filterSlide = p.Num("fslide", 1);
    patch.keyTrack = p.Num("ktrack", 0);
    patch.poles = static_cast<int>(p.Num("poles", 2));

    patch.drive = p.Num("drive", 0);
    patch.crackle = p.Num("crackle", 0);
    patch.crackleMs = p.Num("crackms", 4);
    patch.tremolo = p.Num("trem", 0);
    patch.tremoloHz = p.Num("tremhz", 5);

    patch.octave = static_cast<int>(p.Num("octave", 4));
    patch.chordBass = p.Num("bassnote", 0) != 0;
    patch.arp = p.Num("arp", 0);
    patch.arpLength = p.Num("arplen", 0);
    patch.arpSequence = p.List("arpseq");
    patch.strum = p.Num("strum", 0);
    patch.humanize = p.Num("humanize", 0.004);
    patch.velocity = p.Num("vel", 0.8);

    if (patch.unison < 1 || patch.unison > 8) throw std::runtime_error("unison must be 1..8");
    if (patch.poles != 2 && patch.poles != 4) throw std::runtime_error("poles must be 2 or 4");
    // Attack may be zero, but decay and release must be above zero.
    if (patch.attack < 0 || patch.decay <= 0 || patch.release <= 0)
        throw std::runtime_error("envelope times must be positive");
    std::vector<std::string> unknown = p.Unused();
    // Only the first unknown key in sorted order is named.
    if (!unknown.empty()) throw std::runtime_error("unknown key '" + unknown.front() + "'");
    return patch;
}
