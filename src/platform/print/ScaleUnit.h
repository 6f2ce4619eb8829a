#pragma once

namespace qv::print {

// The units a printout lays itself out in: twips (1/1440 inch) or millimetres.
enum class ScaleUnit {
    Twips,
    Millimetres
};

// 25.4 mm per inch and 1440 twips per inch, kept as the exact ratio 7200/127 so that
// whole millimetres and whole twips convert back and forth without drift.
constexpr double toTwips(double value, ScaleUnit unit)
{
    return unit == ScaleUnit::Twips ? value : value * 7200.0 / 127.0;
}

constexpr double fromTwips(double twips, ScaleUnit unit)
{
    return unit == ScaleUnit::Twips ? twips : twips * 127.0 / 7200.0;
}

}  // namespace qv::print
