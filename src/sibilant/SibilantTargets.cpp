#include "sibilant/SibilantTargets.h"

#include <cmath>

namespace sibilant {

namespace {

// Measured from 2 to 11 kHz. Studies of adult Polish speech put the centre of gravity of SZ near
// 3-4 kHz, of Ś near 4.5-5.5 kHz and of S above 6 kHz, with S's peak highest and Ś's peak the
// sharpest; children's lie higher. The ranges are wide enough to hold both, and the synthesiser's
// held sounds, so that a sound is judged by its order among the three until a "wzorzec" replaces
// them.
constexpr std::array<DefaultRange, 3> kDefaults{{
    {3200, 4600, 2200, 4000},  // SZ
    {4400, 6000, 2800, 5000},  // Ś
    {5500, 8500, 4500, 9000},  // S
}};

Target FromRange(const DefaultRange& r) {
    Target t;
    t.Centre = {(r.CentreLowHz + r.CentreHighHz) / 2, (r.PeakLowHz + r.PeakHighHz) / 2};
    t.CentreTolHz = (r.CentreHighHz - r.CentreLowHz) / 2;
    t.PeakTolHz = (r.PeakHighHz - r.PeakLowHz) / 2;
    return t;
}

// A wzorzec keeps the default range's width relative to its centre.
Target FromWzorzec(const SibilantMeasures& m, const Target& byDefault) {
    Target t;
    t.Centre = m;
    t.CentreTolHz = byDefault.CentreTolHz * m.CentreHz / byDefault.Centre.CentreHz;
    t.PeakTolHz = byDefault.PeakTolHz * m.PeakHz / byDefault.Centre.PeakHz;
    t.Own = true;
    return t;
}

Target Scaled(const Target& t, double factor) {
    Target s = t;
    s.Centre.CentreHz *= factor;
    s.Centre.PeakHz *= factor;
    s.CentreTolHz *= factor;
    s.PeakTolHz *= factor;
    return s;
}

}  // namespace

const char* PlaceName(Place place) {
    switch (place) {
        case Place::SZ: return "SZ";
        case Place::SS: return "Ś";
        case Place::S: return "S";
    }
    return "";
}

std::optional<Place> PlaceOfName(const std::string& name) {
    if (name == "S" || name == "s") return Place::S;
    if (name == "SZ" || name == "sz" || name == "Sz" || name == "sZ") return Place::SZ;
    if (name == "Ś" || name == "ś") return Place::SS;
    return std::nullopt;
}

const DefaultRange& DefaultRangeOf(Place place) { return kDefaults[static_cast<size_t>(place)]; }

TargetSet::TargetSet() {
    for (Place p : kPlaces) targets_[static_cast<size_t>(p)] = FromRange(DefaultRangeOf(p));
}

TargetSet::TargetSet(const Wzorce& wzorce) : TargetSet() {
    // The geometric mean of how far each recorded place lies from its default centre.
    double logSum = 0;
    int recorded = 0;
    for (Place p : kPlaces) {
        const auto& own = wzorce[static_cast<size_t>(p)];
        if (!own || own->CentreHz <= 0 || own->PeakHz <= 0) continue;
        logSum += std::log(own->CentreHz / Of(p).Centre.CentreHz);
        ++recorded;
    }
    const double factor = recorded > 0 ? std::exp(logSum / recorded) : 1.0;
    for (Place p : kPlaces) {
        const size_t i = static_cast<size_t>(p);
        const auto& own = wzorce[i];
        targets_[i] = own && own->CentreHz > 0 && own->PeakHz > 0 ? FromWzorzec(*own, targets_[i]) : Scaled(targets_[i], factor);
    }
}

double TargetSet::Distance(const SibilantMeasures& m, Place place) const {
    const Target& t = Of(place);
    const double dc = (m.CentreHz - t.Centre.CentreHz) / t.CentreTolHz;
    const double dp = (m.PeakHz - t.Centre.PeakHz) / t.PeakTolHz;
    // The centre of gravity is the steadier measure; the peak of a flat noise wanders.
    return std::sqrt(dc * dc + 0.5 * dp * dp);
}

Place TargetSet::Nearest(const SibilantMeasures& m) const {
    Place best = Place::SZ;
    for (Place p : kPlaces)
        if (Distance(m, p) < Distance(m, best)) best = p;
    return best;
}

double TargetSet::NeedlePosition(const SibilantMeasures& m) const {
    double weighted = 0, total = 0;
    for (Place p : kPlaces) {
        const double d = Distance(m, p);
        const double w = 1.0 / (d * d * d * d + 1e-6);
        weighted += w * static_cast<double>(static_cast<int>(p));
        total += w;
    }
    return weighted / total;
}

bool TargetSet::OnTarget(const SibilantMeasures& m, Place target) const {
    return Nearest(m) == target && Distance(m, target) <= 1.0;
}

}  // namespace sibilant
