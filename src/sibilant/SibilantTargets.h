// The three places of the sibilants the mirror tells apart, from the back of the mouth to the
// front as their noise rises: SZ, Ś, S; and the targets a held sound is judged against. A target is
// a child's own "wzorzec" when the therapist recorded one, otherwise a default range for children.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace sibilant {

enum class Place { SZ = 0, SS = 1, S = 2 };  // SS: Ś
inline constexpr std::array<Place, 3> kPlaces{Place::SZ, Place::SS, Place::S};

// "SZ", "Ś" or "S".
const char* PlaceName(Place place);
// The place of a name as typed (upper or lower case, "Ś" or "ś"); nullopt for another text.
std::optional<Place> PlaceOfName(const std::string& name);

// The centre of gravity and the peak of a held sibilant's noise.
struct SibilantMeasures {
    double CentreHz = 0;
    double PeakHz = 0;
};

struct Target {
    SibilantMeasures Centre;
    // How far from the centre a sound still counts as this one (half the width of the range).
    double CentreTolHz = 0;
    double PeakTolHz = 0;
    bool Own = false;  // from the child's "wzorzec"
};

// A child's "wzorzec" of each place, when recorded.
using Wzorce = std::array<std::optional<SibilantMeasures>, 3>;

class TargetSet {
public:
    // The default ranges.
    TargetSet();
    // The recorded places from the "wzorzec"; the others from the default ranges, moved by how far
    // the child's recorded places lie from theirs (a smaller mouth raises every sibilant alike).
    explicit TargetSet(const Wzorce& wzorce);

    const Target& Of(Place place) const { return targets_[static_cast<size_t>(place)]; }
    // How far a sound lies from a target, in widths of its range (1: at the range's edge).
    double Distance(const SibilantMeasures& m, Place place) const;
    Place Nearest(const SibilantMeasures& m) const;
    // Where the mirror's needle stands: 0 at SZ, 1 at Ś, 2 at S, between two places as the sound is
    // between them.
    double NeedlePosition(const SibilantMeasures& m) const;
    // Nearest to the target place and within its range.
    bool OnTarget(const SibilantMeasures& m, Place target) const;

private:
    std::array<Target, 3> targets_;
};

// The default range of a place for children: centre of gravity and peak, low and high, in Hz.
struct DefaultRange {
    double CentreLowHz, CentreHighHz, PeakLowHz, PeakHighHz;
};
const DefaultRange& DefaultRangeOf(Place place);

}  // namespace sibilant
